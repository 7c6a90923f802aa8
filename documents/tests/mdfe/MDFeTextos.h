#pragma once
// Small manifest texts for the readers' tests: the infMDFe frame around the
// groups under test.

#include <string>

namespace vero::documents::mdfe::teste {

inline constexpr const char* kId = "MDFe41190876676436000167580010000500001000437558";

// A bare manifest; `corpo` goes after ide, `ide` inside it.
inline std::string Manifesto(const std::string& corpo, const std::string& versao = "3.00",
                             const std::string& ide = "<modal>1</modal>") {
  return std::string("<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe Id=\"") + kId + "\" versao=\"" +
         versao + "\"><ide><cUF>41</cUF><tpAmb>2</tpAmb><mod>58</mod><cMDF>00043755</cMDF>" + ide + "</ide>" +
         corpo + "</infMDFe></MDFe>";
}

// A road group inside infModal.
inline std::string Rodo(const std::string& conteudo) {
  return "<infModal versaoModal=\"3.00\"><rodo>" + conteudo + "</rodo></infModal>";
}

// One city with one document whose content is given.
inline std::string Documento(const std::string& tag, const std::string& conteudo) {
  return "<infDoc><infMunDescarga><cMunDescarga>4209102</cMunDescarga><xMunDescarga>JOINVILLE</xMunDescarga><" +
         tag + ">" + conteudo + "</" + tag + "></infMunDescarga></infDoc>";
}

inline std::string Protocolo(const std::string& tpAmb) {
  return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe941190000000001\"><tpAmb>" + tpAmb +
         "</tpAmb><verAplic>RS20190101</verAplic><chMDFe>41190876676436000167580010000500001000437558</chMDFe>"
         "<dhRecbto>2019-08-16T15:10:20-03:00</dhRecbto><nProt>941190000000001</nProt>"
         "<digVal>c2ln</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>"
         "<cMsg>7</cMsg><xMsg>aviso</xMsg></infProt></protMDFe>";
}

// The manifest wrapped with its protocol.
inline std::string Processado(const std::string& manifesto, const std::string& tpAmb = "2",
                              const std::string& raiz = "mdfeProc") {
  return "<" + raiz + " versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/mdfe\">" + manifesto +
         Protocolo(tpAmb) + "</" + raiz + ">";
}

}  // namespace vero::documents::mdfe::teste
