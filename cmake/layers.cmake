# The layers of the program, lowest first. A folder may include headers of, and link, the folders on
# the lines before its own; folders on one line do not use each other. The layering test reads this
# table and nothing else, so a new folder or a new allowed use is added here.
set(VELORIN_LAYERS
  "platform resources"
  "helper"
  "engine"
  "services"
  "document"
  "looks"
  "gui"
  "docks tools"
  "mainwindow"
  "app plugin devtools"
  "fuzz")

# Libraries that must stay free of widgets: the data model and everything below it runs headless.
set(VELORIN_HEADLESS platform helper engine services document looks)
