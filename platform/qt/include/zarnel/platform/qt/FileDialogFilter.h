// An open dialog's filter, written as pairs of description and patterns separated by '|'
// ("Text files (*.txt)|*.txt|Any file (*.*)|*.*", patterns within a pair separated by ';'), in
// the form of Qt's name filters: one "description (patterns)" per entry, patterns separated by
// blanks. "*.*" means every file, as it does where the filter form comes from, so it becomes "*".
// A description without its pattern at the end is dropped.
#pragma once

#include <QStringList>
#include <string>

namespace Platform {

QStringList ToQtNameFilters(const std::string& Filter);

}  // namespace Platform
