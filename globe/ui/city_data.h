// The world clock's city file in the running program: loaded from the database folder (made
// from the program's built-in copy when it is missing) and saved back, with the messages a
// user sees when that fails.
#pragma once

// Always 0. Shows "Unable to read city data" for a damaged file, and once that the file can be
// neither opened nor created (the tables are then empty).
int LoadCities();
// 0 when the file was opened for writing (a failed write is reported) or the tables did not load
// whole (the file is then left as it is), 1 when it could not be opened (also reported).
int SaveCities();
