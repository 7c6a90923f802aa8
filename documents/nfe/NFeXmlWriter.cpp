#include "documents/nfe/NFeXmlWriter.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

std::string FormatarVersao(double versao) { return vero::foundation::FloatToString(versao, '.', "#0.00"); }

}  // namespace

TNFeXmlWriter::TNFeXmlWriter(TNFe& ANFe) : nfe_(&ANFe) {}

std::unique_ptr<TVozuXmlWriterOptions> TNFeXmlWriter::CreateOptions() {
  return std::make_unique<TNFeXmlWriterOptions>();
}

bool TNFeXmlWriter::DeveGerarAssinatura() {
  return vero::documents::DeveGerarAssinatura(Opcoes().GerarTagAssinatura, nfe_->Signature);
}

bool TNFeXmlWriter::GerarXml() {
  TNFe& nfe = *nfe_;
  ListaDeAlertas().Clear();
  GerouIBSCBS = false;
  const double versao = nfe.infNFe.versao;
  Versao310 = versao >= 3.10;
  TipoCampoPercentual = Versao310 ? TFormatoCampo::fcDecimal4 : TFormatoCampo::fcDecimal2;
  TipoCampoValorUnitario = versao >= 2.00 ? TFormatoCampo::fcDecimal10 : TFormatoCampo::fcDecimal4;

  // The key is always rebuilt from the fields; an avulsa note carries the
  // tax office's CNPJ in it.
  const std::string& documento = nfe.avulsa.CNPJ.empty() ? nfe.emit.CNPJCPF : nfe.avulsa.CNPJ;
  ChaveNFe = MontarChaveAcesso(nfe.ide.cUF, nfe.ide.dEmi, documento, nfe.ide.serie, nfe.ide.nNF,
                               vero::rtl::StrToIntDef(vknConversao::TpEmisToStr(nfe.ide.tpEmis), 0), nfe.ide.cNF, nfe.ide.mod);
  // The digit and the code go back into the note, so a code the key
  // builder drew is kept.
  nfe.infNFe.Id = "NFe" + ChaveNFe;
  nfe.ide.cDV = ExtrairDigitoChaveAcesso(ChaveNFe);
  // A code marked as a literal zero (-2 and below) keeps its mark: taken
  // back as 0 it would ask the next run for a new code, and the key of the
  // same note would change.
  if (nfe.ide.cNF > -2) nfe.ide.cNF = ExtrairCodigoChaveAcesso(ChaveNFe);

  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> nfeNode = doc.CreateElement("NFe", NAME_SPACE_NFE);
  TVozuXmlNode* nfeElemento = nfeNode.get();
  const bool comProtocolo = !nfe.procNFe.nProt.empty();
  if (comProtocolo) {
    std::unique_ptr<TVozuXmlNode> proc = doc.CreateElement("nfeProc", NAME_SPACE_NFE);
    proc->SetAttribute("versao", FormatarVersao(versao));
    proc->AppendChild(std::move(nfeNode));
    doc.SetRoot(std::move(proc));
  } else {
    doc.SetRoot(std::move(nfeNode));
  }

  nfeElemento->AppendChild(GerarInfNFe());

  if (!nfe.infNFeSupl.qrCode.empty()) {
    std::string qrCode = nfe.infNFeSupl.qrCode;
    if (qrCode.find("?p=") == std::string::npos) qrCode = "<![CDATA[" + qrCode + "]]>";
    // Written by hand: the QR code goes as raw text (a CDATA section built
    // here), which the group descriptions do not express.
    TVozuXmlNode* supl = nfeElemento->AppendChild(CreateElement("infNFeSupl"));
    supl->AppendChild(AddCampo(TFormatoCampo::fcTexto, "ZX02", "qrCode", 60, 1000, 1, qrCode,
                               "Texto com o QR-Code impresso no DANFE NFC-e.", false));
    if (versao >= 4.00)
      supl->AppendChild(AddCampo(TFormatoCampo::fcTexto, "ZX03", "urlChave", 21, 85, 1, nfe.infNFeSupl.urlChave,
                                 "URL de consulta por chave de acesso a ser impressa no DANFE NFC-e", false));
  }

  if (DeveGerarAssinatura()) {
    nfe.Signature.URI = "#NFe" + ExtrairChaveAcesso(nfe.infNFe.Id);
    nfeElemento->AppendChild(GerarSignature(nfe.Signature));
  }
  // The protocol follows the signed note inside nfeProc.
  if (comProtocolo) doc.Root()->AppendChild(GerarProtNFe());
  return true;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfNFe() {
  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infNFe");
  inf->SetAttribute("Id", nfe_->infNFe.Id);
  inf->SetAttribute("versao", FormatarVersao(nfe_->infNFe.versao));
  inf->AppendChild(GerarIde());
  const TNFe& nfe = *nfe_;
  inf->AppendChild(GerarEmit());
  inf->AppendChild(GerarAvulsa());
  if (!nfe.dest.CNPJCPF.empty() || !nfe.dest.idEstrangeiro.empty() || nfe.dest.enderDest.UF == "EX" ||
      nfe.ide.mod != 65)
    inf->AppendChild(GerarDest());
  inf->AppendChild(GerarRetirada());
  inf->AppendChild(GerarEntrega());
  for (auto& aut : GerarAutXML()) inf->AppendChild(std::move(aut));
  for (auto& det : GerarDet()) inf->AppendChild(std::move(det));
  inf->AppendChild(GerarTotal());
  inf->AppendChild(GerarTransp());
  inf->AppendChild(GerarCobr());
  // Layout 3.x NF-e (model 55) has no payment group.
  if (nfe.infNFe.versao >= 4.00 || (nfe.infNFe.versao >= 3.00 && nfe.ide.mod != 55))
    for (auto& pag : GerarPag()) inf->AppendChild(std::move(pag));
  inf->AppendChild(GerarInfIntermed());
  inf->AppendChild(GerarInfAdic());
  inf->AppendChild(GerarExporta());
  inf->AppendChild(GerarCompra());
  inf->AppendChild(GerarCana());
  if (nfe.infNFe.versao >= 4.00) inf->AppendChild(GerarInfRespTec());
  // agropecuario stays the last group.
  inf->AppendChild(GerarAgropecuario());
  return inf;
}

}  // namespace vero::documents::nfe
