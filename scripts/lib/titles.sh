# shellcheck shell=bash
# Sourced, not run: the window titles the scripts look for (xdotool search --name and the
# like), as the program sets them. Searches anchor them: --name "^$control_title\$". A copy of
# the program's own texts, which the endurance_titles test holds it to.
# shellcheck disable=SC2034 # the titles are for the scripts that source this file
{
control_title="Wuggle Errors v1.10.970806"
about_title="About Wuggle Errors . . ."
# What Go brings up when no range or no lapse is chosen.
no_value_title="No Value!"
# The help box of the control window's menu.
help_title="HELP ME!"
# The title of every tick's own box, and of the box that Retry brings up after the one that
# can end in "Windows has been deleted."
tick_box_title="Fatal Error"
retry_box_title="ERROR"
# Every box a run can bring up, the ones that follow an answer included; a crash dialog bears
# a program's name instead.
box_titles=("Fatal Error" "Corrupt Files Deleted" "OLE32.DLL Recovered" "Windows Deleted"
    "ERROR" "Virus Installed" "Files Deleted")
}
