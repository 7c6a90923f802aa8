#include "documents/core/dfe/ProcDFe.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

std::string TextoEntre(const std::string& ATexto, const std::string& AInicio, const std::string& AFim) {
  const size_t i = ATexto.find(AInicio);
  if (i == std::string::npos) return {};
  const size_t inicio = i + AInicio.size();
  const size_t f = ATexto.find(AFim, inicio);
  if (f == std::string::npos) return {};
  return ATexto.substr(inicio, f - inicio);
}

std::string CopiaTag(const std::string& ATexto, const std::string& ATag) {
  return "<" + ATag + ">" + TextoEntre(ATexto, "<" + ATag + ">", "</" + ATag + ">") + "</" + ATag + ">";
}

std::string ProtocoloDaSituacao(const std::string& S, const std::string& ATagDFe, const std::string& AVersao) {
  const std::string status = TextoEntre(S, "<cStat>", "</cStat>");
  const std::string g = status == "101" || status == "151" || status == "155" ? TextoEntre(S, "<infCanc", "</infCanc>")
                                                                               : TextoEntre(S, "<infProt", "</infProt>");
  return "<prot" + ATagDFe + " versao=\"" + AVersao + "\"><infProt Id=\"ID" + TextoEntre(g, "<nProt>", "</nProt>") +
         "\">" + CopiaTag(S, "tpAmb") + CopiaTag(S, "verAplic") + CopiaTag(S, "ch" + ATagDFe) +
         CopiaTag(g, "dhRecbto") + CopiaTag(g, "nProt") + CopiaTag(S, "digVal") + CopiaTag(S, "cStat") +
         CopiaTag(S, "xMotivo") + (S.find("<xMsg>") == std::string::npos ? "" : CopiaTag(S, "cMsg") + CopiaTag(S, "xMsg")) +
         "</infProt></prot" + ATagDFe + ">";
}

namespace {

// cMsg and xMsg only when the authority sent a message: the schema refuses
// an empty xMsg, and the processed document must validate.
std::string MensagemDoFisco(int32_t AcMsg, const std::string& AxMsg) {
  if (AcMsg == 0 && AxMsg.empty()) return {};
  return "<cMsg>" + std::to_string(AcMsg) + "</cMsg><xMsg>" + AxMsg + "</xMsg>";
}

std::string Carregar(const std::string& AArquivo) {
  if (!vero::rtl::FileExists(AArquivo)) throw vero::rtl::Exception("Arquivo não encontrado");
  return vero::foundation::CarregarArquivo(AArquivo);
}

}  // namespace

TProcDFe::TProcDFe(std::string AVersao, std::string ANameSpace, std::string ATagProc, std::string ATagDFe)
    : Versao(std::move(AVersao)), NameSpace(std::move(ANameSpace)), TagProc(std::move(ATagProc)),
      TagDFe(std::move(ATagDFe)) {}

void TProcDFe::GerarXML(std::string& AResult) {
  AResult.clear();
  if (XML_DFe.empty() && XML_Prot.empty()) {
    nProt = vero::foundation::OnlyNumber(nProt);
    const std::string documento = Carregar(PathDFe);
    chDFe = TextoEntre(documento, "Id=\"" + TagDFe, "\"");
    if (chDFe.empty()) throw vero::rtl::Exception("Numero da chave da DFe:Nenhum valor informado");

    const bool recibo = !PathRetConsReciDFe.empty();
    const bool situacao = !PathRetConsSitDFe.empty();
    std::string protocolo;
    if (recibo && situacao) {
      // Two sources named: no protocol.
    } else if (recibo) {
      TVozuXmlDocument resposta;
      resposta.LoadFromXml(Carregar(PathRetConsReciDFe));
      if (const TVozuXmlNode* raiz = resposta.Root()) {
        for (const TVozuXmlNode* prot : raiz->ChildNodes().FindAllLocal("prot" + TagDFe)) {
          const TVozuXmlNode* inf = prot->ChildNodes().FindLocal("infProt");
          const TVozuXmlNode* ch = inf == nullptr ? nullptr : inf->ChildNodes().FindLocal("ch" + TagDFe);
          if (ch != nullptr && vero::rtl::Trim(ch->Content()) == chDFe) {
            const TVozuXmlNode* n = inf->ChildNodes().FindLocal("nProt");
            nProt = n == nullptr ? std::string() : vero::rtl::Trim(n->Content());
          }
          if (nProt.empty()) continue;
          protocolo = prot->OuterXml();
          if (protocolo.find("infProt Id") == std::string::npos)
            protocolo = vero::rtl::StringReplace(protocolo, "<infProt>", "<infProt Id=\"ID" + nProt + "\">",
                                                 vero::rtl::rfReplaceAll);
          break;
        }
      }
      if (protocolo.empty()) throw vero::rtl::Exception("Nenhum valor informado");
    } else if (situacao) {
      protocolo = ProtocoloDaSituacao(Carregar(PathRetConsSitDFe), TagDFe, Versao);
    } else {
      std::string uf = verAplic.substr(0, std::min<size_t>(2, verAplic.size()));
      if (uf == "SV") uf = vero::foundation::CodigoUFparaUF(vero::rtl::StrToIntDef(chDFe.substr(0, 2), 0));
      protocolo = "<prot" + TagDFe + " versao=\"" + Versao + "\"><infProt Id=\"ID" + nProt + "\"><tpAmb>" +
                  VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb><verAplic>" + verAplic + "</verAplic><ch" +
                  TagDFe + ">" + chDFe + "</ch" + TagDFe + "><dhRecbto>" +
                  vero::rtl::FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", dhRecbto) +
                  vero::foundation::GetUTC(uf, dhRecbto) + "</dhRecbto><nProt>" + nProt + "</nProt><digVal>" + digVal +
                  "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + xMotivo + "</xMotivo>" +
                  MensagemDoFisco(cMsg, xMsg) + "</infProt></prot" + TagDFe + ">";
    }
    XML_DFe = documento;
    XML_Prot = protocolo;
  }
  if (XML_DFe.empty() || XML_Prot.empty()) return;
  AResult = "<" + TagProc + " " + NameSpace + " versao=\"" + Versao + "\"><" + TagDFe + " xmlns" +
            TextoEntre(XML_DFe, "<" + TagDFe + " xmlns", "</" + TagDFe + ">") + "</" + TagDFe + ">" + XML_Prot +
            "</" + TagProc + ">";
}

}  // namespace vero::documents
