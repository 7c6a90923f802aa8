#pragma once
// Writes one TCTe as the XML of the CT-e layouts 2.00, 3.00 and 4.00, for
// the four kinds (CT-e, CT-e OS, GTV-e, simplified CT-e), bare or wrapped
// with its authorisation protocol. Every field goes through the base's
// AddCampo, so bad content becomes alerts and the document is always
// produced; the writer never raises for content.
//
// GerarXml changes the document it writes: infCte.Id, ide.cDV, ide.cCT,
// Signature.URI, and a country code 0 of a taker or a party becomes 1058.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/cte/CTeClass.h"

namespace vero::documents::cte {

using VozuDFeConversao::TVozuTagAssinatura;

inline constexpr std::string_view NAME_SPACE_CTE = "http://www.portalfiscal.inf.br/cte";

class TCTeXmlWriterOptions : public TVozuXmlWriterOptions {
 public:
  // One- or two-digit street numbers padded to three.
  bool CompletarNro = false;
  bool NormatizarMunicipios = false;
  TVozuTagAssinatura TagAssinatura = TVozuTagAssinatura::taSomenteSeAssinada;
  // Folder of the city table; empty: the table's own.
  std::string PathArquivoMunicipios;
  bool ConferirInscricoes = false;
};

class TCTeXmlWriter : public TVozuXmlWriter {
 public:
  // The document is not owned; it must outlive the writer.
  explicit TCTeXmlWriter(TCTe& ACTe);

  TCTe& CTe() const { return *cte_; }
  TCTeXmlWriterOptions& Opcoes() { return static_cast<TCTeXmlWriterOptions&>(TVozuXmlWriter::Opcoes()); }

  // Chosen by GerarXml from infCte.versao, ide.mod and ide.tpCTe.
  TVersaoCTe VersaoDF = TVersaoCTe::ve200;
  TModeloCTe ModeloDF = TModeloCTe::moCTe;
  // The technical responsible's CSRT, from the caller's configuration.
  int IdCSRT = 0;
  std::string CSRT;
  // The 44-digit key GerarXml built.
  std::string ChaveCTe;

  bool GerarXml() override;

  // ---- frame ----
  std::unique_ptr<TVozuXmlNode> GerarInfCTe();
  std::unique_ptr<TVozuXmlNode> GerarProtCTe();
  std::unique_ptr<TVozuXmlNode> GerarInfCTeSupl();

  // ---- identification ----
  std::unique_ptr<TVozuXmlNode> GerarIde();
  std::unique_ptr<TVozuXmlNode> GerarToma3();
  // Changes the document: a country code 0 of the address becomes 1058.
  std::unique_ptr<TVozuXmlNode> GerarToma4();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarInfPercurso();
  std::unique_ptr<TVozuXmlNode> GerarGCompraGov();

  // ---- complement ----
  std::unique_ptr<TVozuXmlNode> GerarCompl();
  std::unique_ptr<TVozuXmlNode> GerarFluxo();
  std::unique_ptr<TVozuXmlNode> GerarEntrega();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarObsCont();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarObsFisco();

  // ---- issuer, taker, service values ----
  std::unique_ptr<TVozuXmlNode> GerarEmit();
  std::unique_ptr<TVozuXmlNode> GerarEnderEmit();
  // Changes the document: a country code 0 of the address becomes 1058.
  std::unique_ptr<TVozuXmlNode> GerarToma();
  std::unique_ptr<TVozuXmlNode> GerarVPrest();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarComp(const TCompCollection& Comp);

  // ---- taxes ----
  std::unique_ptr<TVozuXmlNode> GerarImp();
  // Holds the one situation group TICMS.CST chooses, or none.
  std::unique_ptr<TVozuXmlNode> GerarICMS();
  std::unique_ptr<TVozuXmlNode> GerarICMS00();
  std::unique_ptr<TVozuXmlNode> GerarICMS20();
  std::unique_ptr<TVozuXmlNode> GerarICMS45();
  std::unique_ptr<TVozuXmlNode> GerarICMS60();
  std::unique_ptr<TVozuXmlNode> GerarICMS90();
  std::unique_ptr<TVozuXmlNode> GerarICMSOutraUF();
  std::unique_ptr<TVozuXmlNode> GerarICMSSN();
  std::unique_ptr<TVozuXmlNode> GerarICMSUFFim();
  std::unique_ptr<TVozuXmlNode> GerarInfTribFed();
  // 1 when vINSS is required, else 0.
  int INSSObrigatorio() const;

  // ---- modals, billing, substitution, payments, readers, responsible, IBS/CBS ----
  // infModal inside infCTeNorm (CT-e and CT-e OS), and of the simplified CT-e.
  std::unique_ptr<TVozuXmlNode> GerarInfModal();
  std::unique_ptr<TVozuXmlNode> GerarInfModalSimp();
  std::unique_ptr<TVozuXmlNode> GerarRodo(const TRodo& Rodo);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarOcc(const TOccCollection& Occ);
  std::unique_ptr<TVozuXmlNode> GerarEmiOcc(const TEmiOCC& EmiOcc);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarValePed(const TValePedCollection& ValePed);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarVeic(const TVeicCollection& Veic);
  std::unique_ptr<TVozuXmlNode> GerarProp(const TProp& Prop);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarLacRodo(const TLacreCollection& LacRodo);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarMoto(const TMotoCollection& Moto);
  std::unique_ptr<TVozuXmlNode> GerarRodoOS();
  std::unique_ptr<TVozuXmlNode> GerarVeicOS(const TVeicOS& Veic);
  std::unique_ptr<TVozuXmlNode> GerarPropOS(const TPropOS& Prop);
  std::unique_ptr<TVozuXmlNode> GerarInfFretamento(const TinfFretamento& Fretamento);
  std::unique_ptr<TVozuXmlNode> GerarAereo(const TAereo& Aereo);
  // cIMP takes Ocorrencias (1 with 2.00, -1 later).
  std::unique_ptr<TVozuXmlNode> GerarNatCarga(const TNatCarga& NatCarga, int Ocorrencias);
  std::unique_ptr<TVozuXmlNode> GerarTarifa(const TTarifa& Tarifa);
  std::unique_ptr<TVozuXmlNode> GerarAquav(const TAquav& Aquav);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarBalsa(const TBalsaCollection& Balsa);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDetCont(const TdetContCollection& DetCont);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarLacre(const TLacreCollection& Lacre);
  std::unique_ptr<TVozuXmlNode> GerarInfDocAquav(const TInfDocAquav& InfDoc);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarInfNFAquav(const TInfNFAquavCollection& InfNF);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarInfNFeAquav(const TInfNFeAquavCollection& InfNFe);
  std::unique_ptr<TVozuXmlNode> GerarFerrov(const TFerrov& Ferrov);
  std::unique_ptr<TVozuXmlNode> GerarTrafMut(const TFerrov& Ferrov);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarFerroEnv(const TFerroEnvCollection& FerroEnv);
  std::unique_ptr<TVozuXmlNode> GerarEnderFerro(const TEnderFerro& Ender);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDetVag(const TDetVagCollection& DetVag);
  std::unique_ptr<TVozuXmlNode> GerarDuto(const TDuto& Duto);
  std::unique_ptr<TVozuXmlNode> GerarMultimodal(const TMultimodal& Multimodal);
  std::unique_ptr<TVozuXmlNode> GerarSeg(const TMultimodal& Multimodal);
  std::unique_ptr<TVozuXmlNode> GerarInfSeg(const TMultimodal& Multimodal);
  std::unique_ptr<TVozuXmlNode> GerarCobr(const TCobr& Cobr);
  std::unique_ptr<TVozuXmlNode> GerarFat(const TCobr& Cobr);
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarDup(const TDupCollection& Dup);
  std::unique_ptr<TVozuXmlNode> GerarInfCteSub(const TInfCteSub& InfCteSub);
  std::unique_ptr<TVozuXmlNode> GerarTomaICMS(const TTomaICMS& TomaICMS);
  std::unique_ptr<TVozuXmlNode> GerarRefNF(const TRefNF& RefNF);
  std::unique_ptr<TVozuXmlNode> GerarTomaNaoICMS(const TTomaNaoICMS& TomaNaoICMS);
  std::unique_ptr<TVozuXmlNode> GerarPgtoVinc();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarPgto(const TpgtoCollection& Pgto);
  std::unique_ptr<TVozuXmlNode> GerarTotal();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarAutXML();
  // The hash of CSRT and ChaveCTe; the token itself is never written.
  std::unique_ptr<TVozuXmlNode> GerarInfRespTec();
  std::unique_ptr<TVozuXmlNode> GerarIBSCBS(const TIBSCBS& IBSCBS);
  std::unique_ptr<TVozuXmlNode> GerarGIBSCBS(const TgIBSCBS& G);
  std::unique_ptr<TVozuXmlNode> GerarGIBSUF(const TgIBSUFValores& G);
  std::unique_ptr<TVozuXmlNode> GerarGIBSMun(const TgIBSMunValores& G);
  std::unique_ptr<TVozuXmlNode> GerarGCBS(const TgCBSValores& G);
  std::unique_ptr<TVozuXmlNode> GerarGDif(const TgDif& G);
  std::unique_ptr<TVozuXmlNode> GerarGDevTrib(const TgDevTrib& G);
  std::unique_ptr<TVozuXmlNode> GerarGRed(const TgRed& G);
  std::unique_ptr<TVozuXmlNode> GerarGTribRegular(const TgTribRegular& G);
  std::unique_ptr<TVozuXmlNode> GerarGTribCompraGov(const TgTribCompraGov& G);
  std::unique_ptr<TVozuXmlNode> GerarGEstornoCred(const TgEstornoCred& G);

  // ---- transport contents, documents, parties, complement, annulment,
  // GTV-e and simplified CT-e items ----
  using TNos = std::vector<std::unique_ptr<TVozuXmlNode>>;
  std::unique_ptr<TVozuXmlNode> GerarInfCTeNorm();
  std::unique_ptr<TVozuXmlNode> GerarInfServico();
  std::unique_ptr<TVozuXmlNode> GerarInfQServico();
  TNos GerarInfDocRef();
  TNos GerarSegCarga();
  std::unique_ptr<TVozuXmlNode> GerarInfCarga(const TInfCarga& Carga);
  TNos GerarInfQ(const TInfCarga& Carga);
  std::unique_ptr<TVozuXmlNode> GerarInfDoc();
  TNos GerarInfNF();
  // The key's tag is chNFe in a simplified CT-e.
  TNos GerarInfNFe(const TInfNFeCollection& Lista);
  TNos GerarInfOutros();
  TNos GerarInfDCe(const TInfDCeCollection& Lista);
  TNos GerarInfUnidCarga(const TinfUnidCargaCollection& Lista);
  TNos GerarLacUnidCarga(const TLacreCollection& Lista);
  TNos GerarInfUnidTransp(const TinfUnidTranspCollection& Lista);
  TNos GerarLacUnidTransp(const TLacreCollection& Lista);
  std::unique_ptr<TVozuXmlNode> GerarDocAnt();
  TNos GerarEmiDocAnt(const TEmiDocAntCollection& Lista);
  TNos GerarIdDocAnt(const TIdDocAntCollection& Lista);
  TNos GerarIdDocAntPap(const TIdDocAntPapCollection& Lista);
  TNos GerarIdDocAntEle(const TIdDocAntEleCollection& Lista);
  // Also the air modal's list.
  TNos GerarPeri(const TPeriCollection& Lista);
  std::unique_ptr<TVozuXmlNode> GerarInfTotAP(int Item, const TPeriCollection& Lista);
  TNos GerarVeicNovos();
  std::unique_ptr<TVozuXmlNode> GerarInfGlobalizado();
  std::unique_ptr<TVozuXmlNode> GerarInfServVinc();
  TNos GerarInfCTeMultimodal();
  TNos GerarInfGTVe();
  TNos GerarInfGTVeComp(const TinfGTVeCompCollection& Lista);
  // The modal group inside infCTeNorm.
  // The parties change the document: a country code 0 becomes 1058.
  std::unique_ptr<TVozuXmlNode> GerarRem();
  std::unique_ptr<TVozuXmlNode> GerarExped();
  std::unique_ptr<TVozuXmlNode> GerarReceb();
  std::unique_ptr<TVozuXmlNode> GerarDest();
  std::unique_ptr<TVozuXmlNode> GerarInfCteComp();
  TNos GerarInfCteCompLista();
  std::unique_ptr<TVozuXmlNode> GerarInfCteAnu();
  std::unique_ptr<TVozuXmlNode> GerarOrigem();
  std::unique_ptr<TVozuXmlNode> GerarDestino();
  std::unique_ptr<TVozuXmlNode> GerarDetGTV();
  TNos GerarInfEspecie();
  TNos GerarInfVeiculo();
  TNos GerarDet();
  TNos GerarInfDocAnt(const TinfDocAntCollection& Lista);
  TNos GerarInfNFeTranspParcial(const TinfNFeTranspParcialCollection& Lista);

  // ---- shared by the group writers ----
  struct TMunicipio {
    int cMun = 0;
    std::string xMun;
    std::string UF;
  };
  // Abroad for a country other than Brazil; completed from the city table
  // when NormatizarMunicipios is on.
  TMunicipio DefinirMunicipio(int cPais, const std::string& UF, const std::string& xMun, int cMun);
  std::unique_ptr<TVozuXmlNode> GerarEndereco(std::string_view Tag, const TEndereco& Endereco);
  // The IE of a party: "ISENTO" as it stands, anything else by its digits.
  std::unique_ptr<TVozuXmlNode> GerarCampoIE(const std::string& IE, const std::string& UF);
  // All items are written; more than the maximum add one count alert.
  void AlertarOcorrencias(int Quantidade, int Maximo, std::string_view ID, std::string_view Tag,
                          std::string_view Descricao = "");

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  bool DeveGerarAssinatura();
  std::vector<std::unique_ptr<TVozuXmlNode>> GerarObs(const TObsContCollection& Lista, std::string_view Tag,
                                                     std::string_view Descricao);

  TCTe* cte_;
};

}  // namespace vero::documents::cte
