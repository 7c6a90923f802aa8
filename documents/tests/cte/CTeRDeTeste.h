#pragma once
// Small CT-e texts for the older reader's tests: a frame with an ide of
// the given kind around the groups under test.

#include <string>

#include "documents/cte/CTeClass.h"
#include "documents/cte/vkteCTeR.h"

namespace vero::documents::cte::teste {

inline constexpr const char* kId = "CTe35190611111111111111570040000222221000222222";

// The infCte frame of a CT-e: ide carries mod, tpCTe and what `ide` adds.
inline std::string Documento(const std::string& corpo, const std::string& versao = "3.00",
                             const std::string& ide = "<mod>57</mod><tpCTe>0</tpCTe>") {
  return std::string("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"") + kId + "\" versao=\"" +
         versao + "\"><ide><cUF>35</cUF><cCT>00022222</cCT><CFOP>6353</CFOP>" + ide + "</ide>" + corpo +
         "</infCte></CTe>";
}

inline void Ler(TCTe& cte, const std::string& xml) {
  TCTeR leitor(cte);
  leitor.Leitor().SetArquivo(xml);
  leitor.LerXml();
}

}  // namespace vero::documents::cte::teste
