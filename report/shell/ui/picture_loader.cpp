/*
 * Lets go of the held picture, then reads another within the size limit.
 */
#include "report/shell/ui/picture_loader.h"

int CPictureLoader::Load(const char* fileName) {
  Release();
  return Picture.LoadLocalPictureFile(fileName, kMaxPictureFileBytes);
}
