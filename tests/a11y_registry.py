"""The event listeners the accessibility registry hands to an application that starts now.
Qt's bridge reads them when it starts and hears of later ones only by a signal it subscribes
to afterwards, so a listener registered in between is never served: a test starts the program
under test once the registry lists the listeners it relies on."""
import re

from gi.repository import Gio, GLib


def registered_events():
    """The event listeners the registry hands to an application that starts now."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                              GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE, 5000, None)
        return {plain(event) for _, event in reply.unpack()[0]}
    finally:
        bus.close_sync(None)


def plain(event_type):
    return re.sub("[^a-z]", "", event_type.lower())
