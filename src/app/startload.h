#pragma once

#include "app/frmmain.h"

#include <QStringList>

class MonsterDocument;

// The start of the program before its window: the saves cut short put right, then the
// monster database the options or the configuration name read, its layout found and its
// rows loaded on a worker thread while Qt builds the window (MonsterDocument's early load).
namespace StartLoad {

// Once the application object stands. Nothing is started when the configuration is
// missing (the window's load writes its defaults) or cannot be read (the window says why).
void begin(const frmMain::StartOptions &options, MonsterDocument &document);

// What putting the saves right did, for the window to tell; each message is given once.
QStringList takeRecoveryMessages();

} // namespace StartLoad
