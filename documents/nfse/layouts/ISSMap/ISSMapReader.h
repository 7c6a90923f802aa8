#pragma once
// The ISSMap reader: the two flat records of the AssessorPublico reader
// with this system's departures. A text holding "NOTA" is an issued note;
// any other, the writer's own "rps" among them, an RPS read at the root.
// The INI form is the common one.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSMap : public TNFSeR_AssessorPublico {
 public:
  using TNFSeR_AssessorPublico::TNFSeR_AssessorPublico;

  std::string_view ClassName() const override { return "TNFSeR_ISSMap"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("NOTA") != std::string::npos; }
  const TVarianteRegistro& Variante() const override;
  bool IniProprio() const override { return false; }
};

}  // namespace vero::documents::nfse
