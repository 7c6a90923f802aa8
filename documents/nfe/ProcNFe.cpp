/*
 * Joins an authorised note and its protocol into one nfeProc document. If either text is not
 * supplied, the note is loaded from its file and the protocol is built from the object's own
 * fields or found in a saved receipt or situation answer. The generator is the shared state: its
 * alert list collects the problems on the way, and the document is written only if that list is
 * empty at the end.
 */
#include "documents/nfe/ProcNFe.h"

#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

constexpr const char* cNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";

// cMsg and xMsg only when the authority sent a message: the schema refuses
// an empty xMsg, and the processed document must validate.
std::string MensagemDoFisco(int32_t AcMsg, const std::string& AxMsg) {
  if (AcMsg == 0 && AxMsg.empty()) return {};
  return "<cMsg>" + std::to_string(AcMsg) + "</cMsg><xMsg>" + AxMsg + "</xMsg>";
}

}  // namespace

bool TProcNFe::GerarXML() {
  TGerador& g = fGerador;
  g.ListaDeAlertas().Clear();
  // With both texts supplied, the paths are not read at all. If one is missing, the protocol is
  // worked out again and replaces XML_Prot.
  if (XML_NFe.empty() || XML_Prot.empty()) {
    std::string documento;
    if (!vero::rtl::FileExists(PathNFe))
      g.AdicionarAlerta("XR04", "NFE", "NFE", "Arquivo não encontrado");
    else
      documento = vero::foundation::CarregarArquivo(PathNFe);
    // The key is what follows the NFe prefix inside the Id attribute, and it replaces any chNFe
    // set before.
    chNFe = TextoEntre(documento, "Id=\"NFe", "\"");
    if (chNFe.empty()) g.AdicionarAlerta("XR01", "ID/NFE", "Numero da chave da NFe", "Nenhum valor informado");

    const bool recibo = !PathRetConsReciNFe.empty();
    const bool situacao = !PathRetConsSitNFe.empty();
    std::string protocolo;
    if (!recibo && !situacao) {
      if (chNFe.empty() && nProt.empty()) {
        g.AdicionarAlerta("XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO", "Arquivo não encontrado");
      } else {
        std::string uf = verAplic.substr(0, std::min<size_t>(2, verAplic.size()));
        // An application version starting with SV names no state, so the state comes from the
        // first two digits of the key: 35 gives SP.
        if (uf == "SV") uf = vero::foundation::CodigoUFparaUF(vero::rtl::StrToIntDef(chNFe.substr(0, 2), 0));
        std::string recebido = vero::rtl::FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", dhRecbto);
        // A text comparison: "4.00" sorts after "3.10" and gets the UTC offset, "2.00" does not.
        if (Versao >= "3.10") recebido += vero::foundation::GetUTC(uf, dhRecbto);
        // An XML ID may not begin with a digit, hence the prefix. A number that already carries it
        // is used as it is.
        const std::string id = nProt.find("ID") != std::string::npos ? nProt : "ID" + nProt;
        protocolo = "<protNFe versao=\"" + Versao + "\"><infProt Id=\"" + id + "\"><tpAmb>" +
                    vknConversao::TpAmbToStr(tpAmb) + "</tpAmb><verAplic>" + verAplic + "</verAplic><chNFe>" + chNFe +
                    "</chNFe><dhRecbto>" + recebido + "</dhRecbto><nProt>" + nProt + "</nProt><digVal>" + digVal +
                    "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + xMotivo + "</xMotivo>" +
                    MensagemDoFisco(cMsg, xMsg) + "</infProt></protNFe>";
      }
    } else if (recibo && !situacao) {
      if (!vero::rtl::FileExists(PathRetConsReciNFe)) {
        g.AdicionarAlerta("XR06", "PROTOCOLO", "PROTOCOLO", "Arquivo não encontrado");
      } else {
        TLeitor leitor;
        leitor.SetArquivo(vero::foundation::CarregarArquivo(PathRetConsReciNFe));
        // Groups are counted from 1, and the first empty one marks the end of the answer.
        for (int i = 1;; ++i) {
          const std::string grupo = leitor.LerGrupo(1, "protNFe", "", i);
          if (grupo.empty()) break;
          if (TextoEntre(grupo, "<chNFe>", "</chNFe>") == chNFe) nProt = TextoEntre(grupo, "<nProt>", "</nProt>");
          if (!nProt.empty()) {
            protocolo = grupo;
            // An authority may leave out the Id, in which case it is formed from the protocol
            // number, as above.
            if (protocolo.find("infProt Id") == std::string::npos)
              protocolo = vero::rtl::StringReplace(
                  protocolo, "<infProt>", "<infProt Id=\"ID" + TextoEntre(grupo, "<nProt>", "</nProt>") + "\">",
                  vero::rtl::rfReplaceAll);
            // Every group passed over before the match has added an alert. A match in the third
            // group thus drops two that no longer apply.
            g.ListaDeAlertas().Clear();
            break;
          }
          g.AdicionarAlerta("XR01", "PROTOCOLO/NFe", "Numero do protocolo", "Nenhum valor informado");
        }
      }
    } else if (situacao && !recibo) {
      if (!vero::rtl::FileExists(PathRetConsSitNFe))
        g.AdicionarAlerta("XR06", "SITUAÇÃO", "SITUAÇÃO", "Arquivo não encontrado");
      else
        protocolo = ProtocoloDaSituacao(vero::foundation::CarregarArquivo(PathRetConsSitNFe), "NFe", Versao);
    }
    // A file that gave nothing does not wipe out a note text supplied by the caller.
    if (!documento.empty()) XML_NFe = documento;
    XML_Prot = protocolo;
  }

  if (g.ListaDeAlertas().Count() == 0 && !XML_NFe.empty() && !XML_Prot.empty()) {
    g.SetArquivoFormatoXML("");
    g.GerarGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?");
    g.GerarGrupo("nfeProc versao=\"" + Versao + "\" xmlns=\"" + cNameSpaceNFe + "\"");
    // TextoEntre returns only what lies between its marks, so both are put back. Cutting here also
    // drops an XML declaration or wrapper around the note, which could not stand inside nfeProc.
    g.GerarTexto("<NFe xmlns" + TextoEntre(XML_NFe, "<NFe xmlns", "</NFe>") + "</NFe>");
    g.GerarTexto(XML_Prot);
    g.GerarGrupo("/nfeProc");
  }
  return g.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::nfe
