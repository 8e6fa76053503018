#include "screens/StartScreen.h"

#include "app/InitialiseScript.h"
#include "app/LoadSceneOnTimer.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "i18n/LanguageManager.h"
#include "ui/SoundManager.h"

void BuildStartScreen(Node& root) {
  // The database service first: the data manager's load needs the file in place.
  Node& data = root.AddChild("DatabaseManager");
  data.Add<SqliteManager>();
  data.Add<DatabaseManager>();
  root.AddChild("LanguageManager").Add<LanguageManager>();
  root.AddChild("SoundManager").Add<SoundManager>();
  root.AddChild("Initialise").Add<InitialiseScript>();
  root.AddChild("StartWait").Add<LoadSceneOnTimer>();
}
