#pragma once
// Writes one TNFe as the XML of the published NF-e layouts (2.00, 3.00,
// 3.10, 4.00; models 55 and 65). Each group has its builder, named Gerar +
// the group, that returns the group's detached element or nothing; every
// field goes through the base's AddCampo, so bad data becomes alerts and
// the document is still produced.
//
// GerarXml changes the note it writes: the access key (infNFe.Id, ide.cDV,
// ide.cNF) and Signature.URI.

#include <memory>
#include <string>
#include <vector>

#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/nfe/VozuNFeClasses.h"

namespace vero::documents::nfe {

using vknConversaoNFe::TForcarGeracaoTag;
using VozuDFeConversao::TVozuTagAssinatura;

inline constexpr std::string_view NAME_SPACE_NFE = "http://www.portalfiscal.inf.br/nfe";

class TNFeXmlWriterOptions : public TVozuXmlWriterOptions {
 public:
  // One- or two-digit street numbers padded to three.
  bool AjustarTagNro = false;
  bool GerarTagIPIparaNaoTributado = true;
  bool NormatizarMunicipios = false;
  TVozuTagAssinatura GerarTagAssinatura = TVozuTagAssinatura::taSomenteSeAssinada;
  // Empty: the city table's own file.
  std::string PathArquivoMunicipios;
  bool ValidarInscricoes = false;
  bool ValidarListaServicos = false;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
};

class TNFeXmlWriter : public TVozuXmlWriter {
 public:
  // The note is not owned; it must outlive the writer.
  explicit TNFeXmlWriter(TNFe& ANFe);

  TNFe& NFe() const { return *nfe_; }
  TNFeXmlWriterOptions& Opcoes() { return static_cast<TNFeXmlWriterOptions&>(TVozuXmlWriter::Opcoes()); }

  // Set by GerarXml from infNFe.versao.
  bool Versao310 = false;
  TFormatoCampo TipoCampoPercentual = TFormatoCampo::fcDecimal2;
  TFormatoCampo TipoCampoValorUnitario = TFormatoCampo::fcDecimal4;
  // The 44-digit key GerarXml built.
  std::string ChaveNFe;
  // The technical responsible's code and its identifier; the code itself
  // is never written, only its hash.
  int IdCSRT = 0;
  std::string CSRT;
  // Set when an item's IBSCBS group was written.
  bool GerouIBSCBS = false;

  bool GerarXml() override;

  // ---- frame ----
  std::unique_ptr<TVozuXmlNode> GerarInfNFe();

  // ---- identification and referenced documents ----
  std::unique_ptr<TVozuXmlNode> GerarIde();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarNFref();
  std::unique_ptr<TVozuXmlNode> GerarRefNFe(const TNFrefCollectionItem& Item);
  std::unique_ptr<TVozuXmlNode> GerarRefNF(const TRefNF& refNF);
  std::unique_ptr<TVozuXmlNode> GerarRefNFP(const TRefNFP& refNFP);
  std::unique_ptr<TVozuXmlNode> GerarRefCTe(const std::string& refCTe);
  std::unique_ptr<TVozuXmlNode> GerarRefECF(const TRefECF& refECF);

  // ---- parties, places and authorised parties ----
  // City code, name and State an address writes: abroad for a foreign
  // country, else the model's, looked up in the city table when asked.
  struct TMunicipioUF {
    int cMun = 0;
    std::string xMun;
    std::string UF;
  };
  TMunicipioUF AjustarMunicipioUF(int cPais, const std::string& UF, const std::string& xMun, int cMun);
  std::unique_ptr<TVozuXmlNode> GerarEmit();
  std::unique_ptr<TVozuXmlNode> GerarEnderEmit();
  std::unique_ptr<TVozuXmlNode> GerarAvulsa();
  // Changes the note: dest.xNome in homologation, dest.indIEDest before 3.10.
  std::unique_ptr<TVozuXmlNode> GerarDest();
  // UFDest receives the State written.
  std::unique_ptr<TVozuXmlNode> GerarEnderDest(std::string& UFDest);
  std::unique_ptr<TVozuXmlNode> GerarRetirada();
  std::unique_ptr<TVozuXmlNode> GerarEntrega();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarAutXML();
  std::unique_ptr<TVozuXmlNode> GerarAgropecuario();

  // ---- items and products ----
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDet();
  // Changes the note: "SEM GTIN" for empty barcodes of recent layouts, the
  // homologation description of the first NFC-e item.
  std::unique_ptr<TVozuXmlNode> GerarProd(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarNVE(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDI(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarAdi(int Indice, int IndiceDI);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDetExport(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarRastro(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarImposto(int Indice);

  // ---- vehicles, medicines, weapons and fuel ----
  std::unique_ptr<TVozuXmlNode> GerarVeicProd(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarMed(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarArma(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarComb(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarCIDE(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarEncerrante(int Indice);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarOrigComb(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarICMSComb(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarICMSInter(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarICMSCons(int Indice);

  // ---- item tax groups other than ICMS ----
  // Each returns nothing when the item has no such group. GerarIPI changes
  // the note: an empty cEnq of a written group becomes "999".
  std::unique_ptr<TVozuXmlNode> GerarIPI(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarII(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarPIS(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarPISST(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarCOFINS(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarCOFINSST(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarISSQN(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarICMSUFDest(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarImpostoDevol(int Indice);
  std::unique_ptr<TVozuXmlNode> GerarObsItem(int Indice);
  // Lista gets one gCred per presumed-credit entry of the item.
  void GerarGCred(int Indice, std::vector<std::unique_ptr<TVozuXmlNode>>& Lista);
  // False for credit and debit notes other than a return and for government
  // purchases on receipt of payment: their items carry no classic groups.
  bool GeraGruposClassicos() const;

  // ---- totals ----
  std::unique_ptr<TVozuXmlNode> GerarTotal();
  std::unique_ptr<TVozuXmlNode> GerarICMSTot();
  std::unique_ptr<TVozuXmlNode> GerarISSQNtot();
  std::unique_ptr<TVozuXmlNode> GerarRetTrib();

  // ---- transport, billing and payment ----
  std::unique_ptr<TVozuXmlNode> GerarTransp();
  std::unique_ptr<TVozuXmlNode> GerarTransporta();
  std::unique_ptr<TVozuXmlNode> GerarRetTransp();
  std::unique_ptr<TVozuXmlNode> GerarVeicTransp();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarReboque();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarVol();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarLacres(int IndiceVol);
  std::unique_ptr<TVozuXmlNode> GerarCobr();
  std::unique_ptr<TVozuXmlNode> GerarFat();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDup();
  // From 4.00 one pag holding every detPag; before, one pag per payment.
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarPag();

  // ---- closing groups and protocol ----
  std::unique_ptr<TVozuXmlNode> GerarInfIntermed();
  std::unique_ptr<TVozuXmlNode> GerarInfAdic();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarObsCont();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarObsFisco();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarProcRef();
  std::unique_ptr<TVozuXmlNode> GerarExporta();
  std::unique_ptr<TVozuXmlNode> GerarCompra();
  std::unique_ptr<TVozuXmlNode> GerarCana();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarForDia();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDeduc();
  // hashCSRT comes from CSRT and ChaveNFe; CSRT itself is never written.
  std::unique_ptr<TVozuXmlNode> GerarInfRespTec();
  std::unique_ptr<TVozuXmlNode> GerarProtNFe();

  // ---- tax-reform groups ----
  // Each returns nothing when its own condition leaves the group out.
  std::unique_ptr<TVozuXmlNode> GerarGCompraGov();
  std::unique_ptr<TVozuXmlNode> GerarGPagAntecipado();
  // The caller decides whether IS is written (CSTIS filled and vBCIS > 0).
  std::unique_ptr<TVozuXmlNode> GerarIS(const TgIS& IS);
  // Sets GerouIBSCBS when it writes the group.
  std::unique_ptr<TVozuXmlNode> GerarIBSCBS(const TIBSCBS& IBSCBS);
  std::unique_ptr<TVozuXmlNode> GerarGIBSCBS(const TgIBSCBS& gIBSCBS);
  std::unique_ptr<TVozuXmlNode> GerarGIBSUF(const TgIBSUF& gIBSUF);
  std::unique_ptr<TVozuXmlNode> GerarGIBSMun(const TgIBSMun& gIBSMun);
  std::unique_ptr<TVozuXmlNode> GerarGCBS(const TgCBS& gCBS);
  std::unique_ptr<TVozuXmlNode> GerarGDif(const TgDif& gDif);
  std::unique_ptr<TVozuXmlNode> GerarGDevTrib(const TgDevTrib& gDevTrib);
  std::unique_ptr<TVozuXmlNode> GerarGRed(const TgRed& gRed);
  std::unique_ptr<TVozuXmlNode> GerarGTribRegular(const TgTribRegular& gTribRegular);
  std::unique_ptr<TVozuXmlNode> GerarGTribCompraGov(const TgTribCompraGov& gTribCompraGov);
  std::unique_ptr<TVozuXmlNode> GerarGIBSCBSMono(const TgIBSCBSMono& gIBSCBSMono);
  std::unique_ptr<TVozuXmlNode> GerarGMonoPadrao(const TgMonoPadrao& gMonoPadrao);
  std::unique_ptr<TVozuXmlNode> GerarGMonoReten(const TgMonoReten& gMonoReten);
  std::unique_ptr<TVozuXmlNode> GerarGMonoRet(const TgMonoRet& gMonoRet);
  std::unique_ptr<TVozuXmlNode> GerarGMonoDif(const TgMonoDif& gMonoDif);
  std::unique_ptr<TVozuXmlNode> GerarGTransfCred(const TgTransfCred& gTransfCred);
  std::unique_ptr<TVozuXmlNode> GerarGAjusteCompet(const TgAjusteCompet& gAjusteCompet);
  std::unique_ptr<TVozuXmlNode> GerarGEstornoCred(const TgEstornoCred& gEstornoCred);
  std::unique_ptr<TVozuXmlNode> GerarGCredPresOper(const TgCredPresOper& gCredPresOper);
  // Grupo is gIBSCredPres or gCBSCredPres.
  std::unique_ptr<TVozuXmlNode> GerarGIBSCBSCredPres(const TgIBSCBSCredPres& CredPres, std::string_view Grupo);
  std::unique_ptr<TVozuXmlNode> GerarGCredPresIBSZFM(const TCredPresIBSZFM& gCredPresIBSZFM);
  std::unique_ptr<TVozuXmlNode> GerarDFeReferenciado(const TDFeReferenciado& DFeReferenciado);
  std::unique_ptr<TVozuXmlNode> GerarISTot(const TISTot& ISTot);
  // Nothing unless an item wrote IBSCBS (GerouIBSCBS).
  std::unique_ptr<TVozuXmlNode> GerarIBSCBSTot(const TIBSCBSTot& IBSCBSTot);
  std::unique_ptr<TVozuXmlNode> GerarGIBSTot(const TgIBSTot& gIBS);
  std::unique_ptr<TVozuXmlNode> GerarGIBSUFTot(const TgIBSUFTot& gIBSUF);
  std::unique_ptr<TVozuXmlNode> GerarGIBSMunTot(const TgIBSMunTot& gIBSMun);
  std::unique_ptr<TVozuXmlNode> GerarGCBSTot(const TgCBSTot& gCBS);
  std::unique_ptr<TVozuXmlNode> GerarGMonoTot(const TgMono& gMono);
  std::unique_ptr<TVozuXmlNode> GerarGEstornoCredTot(const TgEstornoCred& gEstornoCred);

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  bool DeveGerarAssinatura();
  // One alert when a list is longer than its limit; all items stay written.
  void AlertarMaximo(std::string_view ID, std::string_view Tag, int Quantidade, int Maximo,
                     std::string_view Descricao);
  std::unique_ptr<TVozuXmlNode> AddCampoInteiroDeTexto(std::string_view ID, std::string_view Tag, int16_t Min,
                                                       int16_t Max, const std::string& Valor,
                                                       std::string_view Descricao);

  TNFe* nfe_;
};

}  // namespace vero::documents::nfe
