#pragma once
// Small aids of the NF-e writer tests: a group as text, the writer's
// alerts as one text, and the States' clock for the offsets.

#include <memory>
#include <string>
#include <vector>

#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"

namespace vero::documents::nfe::testes {

// The group as text, without its namespace declaration; "(ausente)" for no
// group.
inline std::string Xml(const std::unique_ptr<TVozuXmlNode>& no) { return no ? no->OuterXml() : "(ausente)"; }
inline std::string Xml(const std::vector<std::unique_ptr<TVozuXmlNode>>& nos) {
  std::string r;
  for (const auto& n : nos) r += n->OuterXml();
  return r;
}

// Every alert of the last run, each followed by a line break.
inline std::string Alertas(const TNFeXmlWriter& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas()[i] + "\n";
  return r;
}

using vero::documents::testes::FusoDoEstado;

}  // namespace vero::documents::nfe::testes
