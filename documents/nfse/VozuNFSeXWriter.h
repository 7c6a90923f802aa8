#pragma once
// The base of every NFS-e layout writer (XML, JSON, positional text and the
// INI writer). It holds the note, the settings the provider copies in and
// the switches each layout sets in its Configuracao, and offers what all
// layouts share: service totals with the item list carried in the
// description, the item-code and rate formats, the Id texts, the CNPJ/CPF
// elements, the municipality names, the service-item table and the IBS/CBS
// groups (VozuNFSeXIBSCBSXml.cpp).
//
// Configuracao of the most derived class must be in force before the
// writer is used, and a C++ constructor cannot reach a derived override:
// writers are made by Criar<T>(provider), which constructs and then runs
// Configuracao once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::nfse {

class TNFSeIniWriter;

// How the service-list item code is written.
enum class TFormatoItemListaServico : uint8_t {
  filsComFormatacao,                 // NN.NN or NN.NN.NN
  filsSemFormatacao,                 // digits only
  filsComFormatacaoSemZeroEsquerda,  // formatted, one leading 0 dropped
  filsSemFormatacaoSemZeroEsquerda,  // digits, one leading 0 dropped
  filsNaoSeAplica,                   // as it stands
};

// The core writer options and the two switches of the INI output.
class TXmlWriterOptions : public TVozuXmlWriterOptions {
 public:
  bool GerarTodasSecoes = false;
  bool Documentar = false;
};

// The service-item table shared by the writer and the reader bases: the
// file named by the provider's IniTabServicos, else the built-in resource
// "TabServicos" (empty while nobody registered it); "TabServicos.txt"
// beside the program when the provider says the table is external.
// The table is read on the first description asked, not when a writer or
// reader is made: most documents never ask, and a document is written by a
// new writer each time.
struct TTabelaServicosNFSe {
  vero::rtl::TStringList Linhas;
  vero::rtl::TMemIniFile Ini;
  bool Carregada = false;

  void Carregar(IVozuNFSeXProvider& AProvider, bool SomenteSeNaoCarregada);
  std::string Descricao(IVozuNFSeXProvider& AProvider, std::string_view ACodigo);

 private:
  void Ler(IVozuNFSeXProvider& AProvider);
  bool fPendente = false;
  bool fIniPronto = false;
};

// Name of the municipality (section of its IBGE code, key "Nome") and its
// State (key "UF") in the services INI; empty texts without one.
std::string NomeMunicipioServicos(const vero::rtl::TCustomIniFile* AIniParams, int32_t ACodigo, std::string& AUF);

class TNFSeWClass : public TVozuXmlWriter {
 public:
  explicit TNFSeWClass(IVozuNFSeXProvider& AProvider);
  ~TNFSeWClass() override;

  // Constructs the writer and runs its Configuracao.
  template <typename T, typename... A>
  static std::unique_ptr<T> Criar(IVozuNFSeXProvider& AProvider, A&&... args) {
    auto w = std::make_unique<T>(AProvider, std::forward<A>(args)...);
    w->Configuracao();
    return w;
  }

  virtual std::string_view ClassName() const { return "TNFSeWClass"; }

  TXmlWriterOptions& Opcoes() { return static_cast<TXmlWriterOptions&>(TVozuXmlWriter::Opcoes()); }

  // Builds the message; the base refuses.
  bool GerarXml() override;
  // Defaults and the city's parameters; a layout calls the base first.
  virtual void Configuracao();
  virtual void DefinirIDRps();
  virtual void DefinirIDDeclaracao();
  virtual std::unique_ptr<TVozuXmlNode> GerarCNPJ(std::string_view CNPJ);
  virtual std::unique_ptr<TVozuXmlNode> GerarCPFCNPJ(std::string_view CPFCNPJ);

  // IBS/CBS of the DPS (VozuNFSeXIBSCBSXml.cpp).
  virtual std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS);
  virtual std::unique_ptr<TVozuXmlNode> GerarXMLDestinatario(const TDadosdaPessoa& dest);
  virtual std::unique_ptr<TVozuXmlNode> GerarXMLValores(const Tvalorestrib& valores);
  virtual void GerarXMLDocumentos(std::vector<std::unique_ptr<TVozuXmlNode>>& nodes);
  // A document's own fields after its groups (a layout may write one of them otherwise).
  virtual void GerarXMLCamposDocumento(TVozuXmlNode& no, const TdocumentosCollectionItem& d);
  virtual std::unique_ptr<TVozuXmlNode> GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS);
  // The plain IBS/CBS sections; a layout that writes INI sections of its own may use or replace them.
  virtual void GerarINIIBSCBS(vero::rtl::TCustomIniFile& AINIRec, const TIBSCBSDPS& IBSCBS);
  virtual void GerarINIIBSCBSValores(vero::rtl::TCustomIniFile& AINIRec, const Tvalorestrib& valores);

  std::unique_ptr<TVozuXmlNode> GerarXMLgRefNFSe(const TgRefNFSeCollection& gRefNFSe);
  std::unique_ptr<TVozuXmlNode> GerarXMLEnderecoDestinatario(const Tender& ender);
  std::unique_ptr<TVozuXmlNode> GerarXMLEnderecoNacional(const TendNac& endNac);
  std::unique_ptr<TVozuXmlNode> GerarXMLEnderecoExterior(const TendExt& endExt);
  std::unique_ptr<TVozuXmlNode> GerarXMLImovel(const TDadosimovel& imovel);
  std::unique_ptr<TVozuXmlNode> GerarXMLEnderecoImovel(const TenderImovel& ender);
  std::unique_ptr<TVozuXmlNode> GerarXMLEnderecoExteriorImovel(const TendExt& endExt);
  std::unique_ptr<TVozuXmlNode> GerarXMLgReeRepRes(const TgReeRepRes& gReeRepRes);
  std::unique_ptr<TVozuXmlNode> GerarXMLdFeNacional(const TdFeNacional& dFeNacional);
  std::unique_ptr<TVozuXmlNode> GerarXMLdocFiscalOutro(const TdocFiscalOutro& docFiscalOutro);
  std::unique_ptr<TVozuXmlNode> GerarXMLdocOutro(const TdocOutro& docOutro);
  std::unique_ptr<TVozuXmlNode> GerarXMLfornec(const Tfornec& fornec);
  std::unique_ptr<TVozuXmlNode> GerarXMLtrib(const Ttrib& trib);
  std::unique_ptr<TVozuXmlNode> GerarXMLgTribRegular(const TgTribRegular& gTribRegular);
  std::unique_ptr<TVozuXmlNode> GerarXMLgDif(const TgDif& gDif);
  // IBS/CBS of the NFS-e, from the note's infNFSe.IBSCBS.
  std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBSNFSe();
  std::unique_ptr<TVozuXmlNode> GerarXMLValoresNFSe(const TvaloresIBSCBS& valores);
  std::unique_ptr<TVozuXmlNode> GerarXMLuf(const TUF& uf);
  std::unique_ptr<TVozuXmlNode> GerarXMLmun(const TMun& mun);
  std::unique_ptr<TVozuXmlNode> GerarXMLfed(const TFed& fed);
  std::unique_ptr<TVozuXmlNode> GerarXMLtotCIBS(const TtotCIBS& totCIBS);
  std::unique_ptr<TVozuXmlNode> GerarXMLgIBS(const TgIBS& gIBS);
  std::unique_ptr<TVozuXmlNode> GerarXMLgIBSUFTot(const TgIBSUFTot& gIBSUFTot);
  std::unique_ptr<TVozuXmlNode> GerarXMLgIBSMunTot(const TgIBSMunTot& gIBSMunTot);
  std::unique_ptr<TVozuXmlNode> GerarXMLgCBS(const TgCBS& gCBS);

  // Service totals and the item list in the description.
  void TotalizarItensServico();
  std::string FormatarItemServico(std::string_view Codigo, TFormatoItemListaServico Formato) const;
  double NormatizarAliquota(double Aliquota, bool DividirPor100) const;
  std::string ObterNomeMunicipio(int32_t xMunicipio, std::string& xUF) const;
  void CarregarTabServicos(bool SomenteSeNaoCarregada);
  std::string ObterDescricaoServico(std::string_view Codigo);
  // The note as INI text, through the INI writer.
  std::string GerarIni();
  // The list-size alert of the layouts: a list longer than its maximum is
  // still written whole, with this alert.
  void AlertarOcorrencias(std::string_view ID, std::string_view Tag, std::string_view Descricao, int Quantidade,
                          int Maximo);
  // What the layout adds to the INI writer before it runs (SecoesSempre,
  // SecoesDoLayout); nothing in the common layout.
  virtual void PrepararIni(TNFSeIniWriter&) {}

  TNFSe* NFSe = nullptr;
  TVersaoNFSe VersaoNFSe = TVersaoNFSe::ve100;
  VozuDFeConversao::TVozuTipoAmbiente Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  int32_t CodigoMunicipio = 0;
  std::string WSUser;
  std::string WSSenha;
  std::string WSChaveAcesso;
  std::string WSChaveAutoriz;
  std::string WSFraseSecr;
  std::string CNPJPrefeitura;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  std::string CNPJPrestador;
  TFormatoCampo FormatoEmissao = TFormatoCampo::fcDataHora;
  TFormatoCampo FormatoCompetencia = TFormatoCampo::fcDataHora;
  TFormatoItemListaServico FormatoItemListaServico = TFormatoItemListaServico::filsComFormatacao;
  TFormatoDiscriminacao FormatoDiscriminacao = TFormatoDiscriminacao::fdNenhum;
  TFormatoCampo FormatoAliquota = TFormatoCampo::fcDecimal4;
  bool DividirAliquota100 = false;
  int32_t TamMinExigibilidadeISS = 1;
  int32_t TamMaxExigibilidadeISS = 1;
  int16_t OcorrenciasItemListaServico = 1;
  bool GerarIdRps = false;
  bool GerarNSRps = true;
  const vero::rtl::TCustomIniFile* IniParams = nullptr;
  int16_t OcorrenciastpOper = 0;
  int16_t OcorrenciasindDest = 1;
  int16_t OcorrenciasCST = 1;
  int16_t OcorrenciascCredPres = 0;
  int16_t OcorrenciasCSTReg = 1;
  bool GerarDest = true;
  bool GerarImovel = true;
  bool GerarReeRepRes = true;
  bool GerarTribRegular = true;
  bool GerarDif = true;
  int16_t OcorrenciasindFinal = 0;
  int16_t OcorrenciascIndOp = 1;
  int16_t OcorrenciasfinNFSe = 1;
  std::string TagIBSCBS = "IBSCBS";
  std::string TagCST = "CST";
  std::string TagCSTReg = "CSTReg";
  bool OmitirIdNFSe = false;
  bool OmitirIdDPS = false;
  int16_t Ocorrenciasserie = 1;
  vero::rtl::TStringList& TabServicosLinhas() { return tabServicos_.Linhas; }
  vero::rtl::TMemIniFile& TabServicosIni() { return tabServicos_.Ini; }
  bool TabServicosCarregada() const { return tabServicos_.Carregada; }
  int32_t OcorrenciasnNFSe = 1;
  IVozuNFSeXProvider& Provider;
  std::string SecaoINI;
  vero::rtl::TStringList ConteudoTexto;

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  TTabelaServicosNFSe tabServicos_;
};

// The DPS reform group counts as filled (the national layout and the INI
// writer write the IBS/CBS groups only then).
bool GrupoIBSCBSPreenchido(const TIBSCBSDPS& IBSCBS);

}  // namespace vero::documents::nfse
