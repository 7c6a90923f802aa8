/*
 * Joins a CT-e and its authorisation protocol into one processed document. The work has two
 * stages: when both XML members are empty, the document is loaded from its path and the protocol
 * is taken from a receipt answer, a situation answer or the object's fields; then the two texts
 * are wrapped in the element that fits the document's model. The generator's alert list links the
 * stages, since an alert left by the first stops the second from writing. Most of the work is done
 * by cutting text between tags, so the signed document is copied rather than written anew.
 */
#include "documents/cte/ProcCTe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::cte {

namespace {

constexpr const char* cNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";

// The content is pasted as it stands, so it must already be valid XML text.
std::string Elemento(const std::string& ATag, const std::string& AConteudo) {
  return "<" + ATag + ">" + AConteudo + "</" + ATag + ">";
}

// The protocol of a situation answer: the cancellation data of a cancelled
// CT-e, else the authorisation's, rebuilt tag by tag.
std::string ProtocoloDaSituacao(const std::string& AResposta, const std::string& AVersao) {
  const std::string status = vero::rtl::Trim(TextoEntre(AResposta, "<cStat>", "</cStat>"));
  std::string dados;
  // The opening tag is searched without its closing bracket because it may carry an Id attribute,
  // which is picked out of the same text just below.
  if (status == "101") dados = TextoEntre(AResposta, "<infCanc", "</infCanc>");
  if (dados.empty()) dados = TextoEntre(AResposta, "<infProt", "</infProt>");
  const std::string id = TextoEntre(dados, "Id=\"", "\">");
  std::string p = "<protCTe versao=\"" + AVersao + "\"><infProt" + (id.empty() ? ">" : " Id=\"" + id + "\">");
  // The order of this list is the order of the elements in the output. A tag missing from the
  // source still produces its element.
  for (const char* tag : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
    p += Elemento(tag, TextoEntre(dados, std::string("<") + tag + ">", std::string("</") + tag + ">"));
  p += "</infProt>";
  const std::string cMsg = TextoEntre(dados, "<cMsg>", "</cMsg>");
  if (!cMsg.empty()) p += "<infFisco>" + Elemento("cMsg", cMsg) + Elemento("xMsg", TextoEntre(dados, "<xMsg>", "</xMsg>")) + "</infFisco>";
  return p + "</protCTe>";
}

}  // namespace

bool TProcCTe::GerarXML() {
  TGerador& g = fGerador;
  g.ListaDeAlertas().Clear();
  // Supplying either text skips the whole gathering stage, so the other one is not looked up from
  // the paths.
  if (XMLCTe.empty() && XMLProt.empty()) {
    XMLProt.clear();
    nProt.clear();
    std::string documento;
    if (!vero::rtl::FileExists(PathCTe))
      g.AdicionarAlerta("XR04", "CTe", "CTe", "Arquivo não encontrado");
    else
      documento = vero::foundation::CarregarArquivo(PathCTe);
    chCTe = TextoEntre(documento, "Id=\"CTe", "\"");
    if (vero::rtl::Trim(chCTe).empty())
      g.AdicionarAlerta("XR01", "ID/CTe", "Numero da chave do CTe", "Nenhum valor informado");

    // The paths choose the source: neither means the fields, one means that file. With both set no
    // branch applies and the protocol stays empty.
    const bool recibo = !PathRetConsReciCTe.empty();
    const bool situacao = !PathRetConsSitCTe.empty();
    std::string protocolo;
    if (!recibo && !situacao) {
      if (chCTe.empty()) {
        g.AdicionarAlerta("XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO", "Arquivo não encontrado");
      } else {
        // In the date mask nn means minutes, because mm is the month, and the quoted T is copied
        // literally.
        protocolo = "<protCTe versao=\"" + Versao + "\"><infProt" + (Id.empty() ? ">" : " Id=\"" + Id + "\">") +
                    Elemento("tpAmb", vknConversao::TpAmbToStr(tpAmb)) + Elemento("verAplic", verAplic) +
                    Elemento("chCTe", chCTe) +
                    Elemento("dhRecbto", vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", dhRecbto)) +
                    Elemento("nProt", nProt) + Elemento("digVal", digVal) + Elemento("cStat", std::to_string(cStat)) +
                    Elemento("xMotivo", xMotivo) + "</infProt>";
        if (cMsg > 0 || !xMsg.empty())
          protocolo += "<infFisco>" + Elemento("cMsg", std::to_string(cMsg)) + Elemento("xMsg", xMsg) + "</infFisco>";
        protocolo += "</protCTe>";
      }
    } else if (recibo && !situacao) {
      if (!vero::rtl::FileExists(PathRetConsReciCTe)) {
        g.AdicionarAlerta("XR06", "PROTOCOLO", "PROTOCOLO", "Arquivo não encontrado");
      } else {
        TLeitor leitor;
        leitor.SetArquivo(vero::foundation::CarregarArquivo(PathRetConsReciCTe));
        for (int i = 1;; ++i) {
          const std::string grupo = leitor.LerGrupo(1, "protCTe", "", i);
          if (grupo.empty()) break;
          // nProt doubles as the found flag, which is why it was cleared before the search; a
          // protocol for another key leaves it empty.
          if (TextoEntre(grupo, "<chCTe>", "</chCTe>") == chCTe) nProt = TextoEntre(grupo, "<nProt>", "</nProt>");
          if (!vero::rtl::Trim(nProt).empty()) {
            protocolo = grupo;
            // Groups passed over earlier each left an alert. If the third group matches, the two
            // alerts before it are dropped here; if none matches they remain and block the
            // writing.
            g.ListaDeAlertas().Clear();
            break;
          }
          g.AdicionarAlerta("XR01", "PROTOCOLO/CTe", "Numero do protocolo", "Nenhum valor informado");
        }
      }
    } else if (situacao && !recibo) {
      if (!vero::rtl::FileExists(PathRetConsSitCTe))
        g.AdicionarAlerta("XR06", "SITUAÇÃO", "SITUAÇÃO", "Arquivo não encontrado");
      else
        protocolo = ProtocoloDaSituacao(vero::foundation::CarregarArquivo(PathRetConsSitCTe), Versao);
    }
    // Kept in the members, so a later call with these texts filled goes straight to the assembly.
    XMLCTe = documento;
    XMLProt = protocolo;
  }

  if (g.ListaDeAlertas().Count() == 0 && !XMLCTe.empty() && !XMLProt.empty()) {
    const std::string chave = TextoEntre(XMLCTe, "Id=\"CTe", "\"");
    // The model comes from the access key, with 57 when it cannot be read as a number. Model 57
    // covers two layouts, told apart by the root tag: a space or bracket must follow CTe, so that
    // CTeSimp is not taken for it.
    const int modelo = vero::rtl::StrToIntDef(ExtrairModeloChaveAcesso(chave), 57);
    std::string proc = "cteProc", elemento = "CTe";
    if (modelo == 64) {
      proc = "GTVeProc";
      elemento = "GTVe";
    } else if (modelo == 67) {
      proc = "cteOSProc";
      elemento = "CTeOS";
    } else if (XMLCTe.find("<CTe ") == std::string::npos && XMLCTe.find("<CTe>") == std::string::npos) {
      proc = "cteSimpProc";
      elemento = "CTeSimp";
    }
    g.SetArquivoFormatoXML("");
    g.GerarTexto("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    g.GerarTexto("<" + proc + " versao=\"" + Versao + "\" xmlns=\"" + cNameSpaceCTe + "\">");
    // Cutting from xmlns to the closing tag drops any XML declaration of the source, as one was
    // already written above. It needs xmlns to be the first attribute of the element.
    g.GerarTexto("<" + elemento + " xmlns" + TextoEntre(XMLCTe, "<" + elemento + " xmlns", "</" + elemento + ">") +
                 "</" + elemento + ">");
    g.GerarTexto(XMLProt);
    g.GerarTexto("</" + proc + ">");
  }
  return g.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::cte
