#!/bin/sh
# Starts Kelvantrix in a private X server and D-Bus session and reads its main window through the
# desktop's accessibility bus, as a screen reader would. Exit code 77 tells CTest to skip when the
# tools for that are not installed.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || { echo "skipped: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    { echo "skipped: python3-gi with gir1.2-atspi-2.0 is not installed"; exit 77; }

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/bin/sh
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# Settings of its own, with two recent setups for the empty list to offer.
config=$(mktemp -d)
mkdir -p "$config/Kelvantrix"
printf '[RecentSetups]\nFile1=/srv/setups/duel.kx\nFile2=/srv/setups/ctf.kx\n' >"$config/Kelvantrix/Kelvantrix.conf"
export XDG_CONFIG_HOME="$config"
"$1" &
pid=$!
/usr/bin/python3 "$2"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$config"
exit $status
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$inner" "$program" "$here/main_window_atspi.py"
