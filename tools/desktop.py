# SPDX-License-Identifier: MIT
"""A desktop for the tests that work the programs from the outside: a virtual
display (Xvfb) and the accessibility bus, inside the session bus the test
runs in (dbus-run-session)."""
import os
import subprocess
import time


def _start_display(size):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24", "-nolisten", "tcp"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as number:
        os.environ["DISPLAY"] = ":" + number.readline().strip()
    return server


def _accessibility_bus_is_up():
    """Whether the launcher of the accessibility bus owns its name: a program
    started before then would not be seen by screen readers."""
    answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                            capture_output=True, text=True)
    return "boolean true" in answer.stdout


def start(size="1024x768", seconds=30):
    """Starts the display and the accessibility bus, and waits for the bus;
    gives the servers to stop."""
    servers = [_start_display(size),
               subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    deadline = time.monotonic() + seconds
    while not _accessibility_bus_is_up():
        if time.monotonic() > deadline:
            raise TimeoutError("the accessibility bus did not start")
        time.sleep(0.1)
    address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True, check=True).stdout.strip()
    _start_registry(address)
    _publish_on_display(address)
    return servers


def _start_registry(address):
    """Starts the accessibility registry and waits until it answers. Left to
    start on the first question, it now and then dropped that question on a
    busy machine, and the tree of applications then stayed empty."""
    subprocess.run(["dbus-send", "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus", "/",
                    "org.freedesktop.DBus.StartServiceByName", "string:org.a11y.atspi.Registry", "uint32:0"],
                   capture_output=True, check=True)


def _publish_on_display(address):
    """Puts the accessibility bus's address on the display's root window, as
    the bus launcher of an X desktop session does. A Qt program reads it there
    as it starts and is on the bus before its window shows; asked over the
    session bus instead, the answer comes later, and on a busy machine after
    the window has taken the focus, which no screen reader then hears of."""
    subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address], check=True)


def stop(servers):
    for server in reversed(servers):
        server.terminate()
        server.wait()
