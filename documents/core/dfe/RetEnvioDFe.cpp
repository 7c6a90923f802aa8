#include "documents/core/dfe/RetEnvioDFe.h"

#include "documents/core/vknConversao.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;

VozuDFeConversao::TVozuTipoAmbiente AmbienteLeitor(TLeitor& L) {
  bool ok = false;
  return vknConversao::StrToTpAmb(ok, L.LerCampo(TFormatoCampo::fcTexto, "tpAmb").AsString());
}

}  // namespace

bool TretEnvDFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    tpAmb = VozuDFeConversao::StrToTipoAmbiente(
        LerConteudoTag(Filho(raiz, "tpAmb"), TFormatoCampo::fcTexto).AsString());
    cUF = LerConteudoTag(Filho(raiz, "cUF"), TFormatoCampo::fcInteiro).AsInteger();
    verAplic = LerConteudoTag(Filho(raiz, "verAplic"), TFormatoCampo::fcTexto).AsString();
    cStat = LerConteudoTag(Filho(raiz, "cStat"), TFormatoCampo::fcInteiro).AsInteger();
    xMotivo = LerConteudoTag(Filho(raiz, "xMotivo"), TFormatoCampo::fcTexto).AsString();
    if (const TVozuXmlNode* rec = Filho(raiz, "infRec")) {
      infRec.nRec = LerConteudoTag(Filho(rec, "nRec"), TFormatoCampo::fcTexto).AsString();
      infRec.dhRecbto = LerConteudoTag(Filho(rec, "dhRecbto"), TFormatoCampo::fcDataHora).AsDateTime();
      infRec.tMed = LerConteudoTag(Filho(rec, "tMed"), TFormatoCampo::fcInteiro).AsInteger();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TProtDFeCollectionItem& TProtDFeCollection::New() {
  fItens.push_back(std::make_unique<TProtDFeCollectionItem>());
  return *fItens.back();
}

bool TRetConsReciDFe::LerXml() {
  try {
    Leitor.SetGrupo(Leitor.Arquivo());
    if (Leitor.LerGrupo(1, "retConsReci" + TagDFe).empty()) return false;
    versao = Leitor.LerAtributo("versao", "retConsReci" + TagDFe).AsString();
    tpAmb = AmbienteLeitor(Leitor);
    verAplic = Leitor.LerCampo(TFormatoCampo::fcTexto, "verAplic").AsString();
    nRec = Leitor.LerCampo(TFormatoCampo::fcTexto, "nRec").AsString();
    cStat = Leitor.LerCampo(TFormatoCampo::fcInteiro, "cStat").AsInteger();
    xMotivo = Leitor.LerCampo(TFormatoCampo::fcTexto, "xMotivo").AsString();
    cUF = Leitor.LerCampo(TFormatoCampo::fcInteiro, "cUF").AsInteger();
    cMsg = Leitor.LerCampo(TFormatoCampo::fcInteiro, "cMsg").AsInteger();
    xMsg = Leitor.LerCampo(TFormatoCampo::fcTexto, "xMsg").AsString();
    if (cStat == 104) {
      for (int i = 1;; ++i) {
        const std::string grupo = Leitor.LerGrupo(1, "prot" + TagDFe, "", i);
        if (grupo.empty()) break;
        TProtDFeCollectionItem& item = ProtDFe.New();
        item.XMLprotDFe = grupo;
        if (Leitor.LerGrupo(2, "infProt").empty()) continue;
        item.Id = Leitor.LerAtributo("Id", "infProt").AsString();
        item.tpAmb = AmbienteLeitor(Leitor);
        item.verAplic = Leitor.LerCampo(TFormatoCampo::fcTexto, "verAplic").AsString();
        item.chDFe = Leitor.LerCampo(TFormatoCampo::fcTexto, "ch" + TagDFe).AsString();
        item.dhRecbto = Leitor.LerCampo(TFormatoCampo::fcDataHora, "dhRecbto").AsDateTime();
        item.nProt = Leitor.LerCampo(TFormatoCampo::fcTexto, "nProt").AsString();
        item.digVal = Leitor.LerCampo(TFormatoCampo::fcTexto, "digVal").AsString();
        item.cStat = Leitor.LerCampo(TFormatoCampo::fcInteiro, "cStat").AsInteger();
        item.xMotivo = Leitor.LerCampo(TFormatoCampo::fcTexto, "xMotivo").AsString();
        item.cMsg = Leitor.LerCampo(TFormatoCampo::fcInteiro, "cMsg").AsInteger();
        item.xMsg = Leitor.LerCampo(TFormatoCampo::fcTexto, "xMsg").AsString();
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::documents
