#pragma once
// Small aids of the NF-e writer tests: a group as text, the writer's
// alerts as one text, and the States' clock for the offsets.

#include <memory>
#include <string>
#include <vector>

#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"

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

// While it lives, offsets follow the States' rules (as the NF-e component
// sets them), so they do not depend on the machine's zone.
class FusoDoEstado {
 public:
  FusoDoEstado() : anterior_(vero::foundation::ConfigTimeZone().ModoDeteccao()) {
    vero::foundation::ConfigTimeZone().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  ~FusoDoEstado() { vero::foundation::ConfigTimeZone().SetModoDeteccao(anterior_); }
  FusoDoEstado(const FusoDoEstado&) = delete;
  FusoDoEstado& operator=(const FusoDoEstado&) = delete;

 private:
  vero::foundation::TTimeZoneModoDeteccao anterior_;
};

}  // namespace vero::documents::nfe::testes
