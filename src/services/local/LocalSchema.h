#pragma once

#include "engine/data/Database.h"

namespace tarnwick {

// These add the tables that a file lacks.
void PrepareServerFile(Database& database);
void PrepareDeviceFile(Database& database);

// A cell that holds a text or bytes; throws for any other.
const std::string& CellText(const SqlValue& cell);

}  // namespace tarnwick
