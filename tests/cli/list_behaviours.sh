#!/bin/sh
# --list-behaviours names every reference's class (no "Ref<?>") and the program ends well after
# printing the list. Usage: list_behaviours.sh PROGRAM
set -u
out=$("$1" --list-behaviours) || { echo "FAIL: --list-behaviours exited $?"; exit 1; }
printf '%s\n' "$out" | grep -q 'field RotateJoystick: Ref<TouchJoystick>' ||
    { echo "FAIL: RotateJoystick's reference is not listed with its class"; exit 1; }
if printf '%s\n' "$out" | grep -q 'Ref<?>'; then
    echo "FAIL: a reference is listed without its class:"
    printf '%s\n' "$out" | grep 'Ref<?>'
    exit 1
fi
echo "--list-behaviours: every reference names its class"
