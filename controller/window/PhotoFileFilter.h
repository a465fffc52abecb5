#pragma once

#include <QString>

namespace strakel {

// The file dialogs' filter for the photo types the decoder opens (each
// extension in both cases, since the dialogs match case-sensitively).
QString photoFileFilter();

} // namespace strakel
