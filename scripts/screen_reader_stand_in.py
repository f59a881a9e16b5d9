#!/usr/bin/python3
"""Runs a command as a program runs on a desktop with a screen reader.

    screen_reader_stand_in.py COMMAND [ARGUMENTS...]

Inside a D-Bus session (dbus-run-session) with a display: starts the session's
accessibility bus, registers there for the events a screen reader listens to, so that
programs send them, then runs the command. While it runs, every focus change is read as a
screen reader reads it: the focused object's name, role and number of children and, for a
table, its rows, columns and first cell. Exits with the command's exit code. Needs Debian's
python3-dbus and python3-gi, hence the system Python.
"""
import sys

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
TABLE = "org.a11y.atspi.Table"
PROPERTIES = "org.freedesktop.DBus.Properties"
EVENTS = ("object:", "window:", "focus:")


def read_focused(bus, sender, path):
    focused = bus.get_object(sender, path, introspect=False)
    properties = dbus.Interface(focused, PROPERTIES)
    accessible = dbus.Interface(focused, ACCESSIBLE)
    properties.Get(ACCESSIBLE, "Name")
    properties.Get(ACCESSIBLE, "ChildCount")
    accessible.GetRole()
    if TABLE in accessible.GetInterfaces():
        properties.Get(TABLE, "NRows")
        properties.Get(TABLE, "NColumns")
        cell = dbus.Interface(focused, TABLE).GetAccessibleAt(0, 0)
        dbus.Interface(bus.get_object(cell[0], cell[1], introspect=False), PROPERTIES).Get(ACCESSIBLE, "Name")


def main(command):
    DBusGMainLoop(set_as_default=True)
    # Asking for the address starts the bus, as a desktop session does before any program.
    address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)
    registry = dbus.Interface(bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry"),
                              "org.a11y.atspi.Registry")
    for event in EVENTS:
        registry.RegisterEvent(event, dbus.Array([], signature="s"), "")

    def on_state_changed(state, value, *_rest, sender=None, path=None):
        if state == "focused" and value == 1:
            try:
                read_focused(bus, sender, path)
            except dbus.DBusException as error:
                print(f"screen reader stand-in: {error.get_dbus_message()}", file=sys.stderr)

    bus.add_signal_receiver(on_state_changed, signal_name="StateChanged", dbus_interface="org.a11y.atspi.Event.Object",
                            sender_keyword="sender", path_keyword="path")

    loop = GLib.MainLoop()
    status = [1]

    def on_exit(_pid, wait_status):
        status[0] = wait_status >> 8 if wait_status & 0x7F == 0 else 1
        loop.quit()

    pid, _stdin, _stdout, _stderr = GLib.spawn_async(command, flags=GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD)
    GLib.child_watch_add(GLib.PRIORITY_DEFAULT, pid, on_exit)
    loop.run()
    return status[0]


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
