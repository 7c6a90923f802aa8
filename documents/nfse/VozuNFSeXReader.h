#pragma once
// The base of every NFS-e layout reader (XML and JSON). It holds the note
// and the settings the provider copies in, and offers what all readers
// share: telling an NFS-e from an RPS, the code and rate normalisation, the
// municipality names, the service-item table, the service items carried in
// the description (bracket and JSON forms of the writer base), the note's
// public link and the IBS/CBS groups (VozuNFSeXIBSCBSXml.cpp).
//
// Readers are made by Criar<T>(provider), which constructs and then runs
// the most derived Configuracao (a C++ constructor cannot reach it). The
// fields are public: the INI reader takes the text (Arquivo), the note,
// the provider, the environment and the services INI from them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TNFSeRClass : public TVozuXmlReader {
 public:
  explicit TNFSeRClass(IVozuNFSeXProvider& AProvider);
  ~TNFSeRClass() override;

  // Constructs the reader and runs its Configuracao.
  template <typename T, typename... A>
  static std::unique_ptr<T> Criar(IVozuNFSeXProvider& AProvider, A&&... args) {
    auto r = std::make_unique<T>(AProvider, std::forward<A>(args)...);
    r->Configuracao();
    return r;
  }

  virtual std::string_view ClassName() const { return "TNFSeRClass"; }

  // Reads Arquivo into the note; the base refuses.
  bool LerXml() override;
  // The provider's line-break text and the place-of-service printing flag.
  virtual void Configuracao();
  virtual bool VerificarSeNFSe(std::string_view Texto);
  virtual std::string NormatizarXml(const std::string& Texto);

  // IBS/CBS of the DPS; an absent node does nothing.
  virtual void LerXMLIBSCBS(const TVozuXmlNode* ANode, TIBSCBSDPS& IBSCBS);
  virtual void LerXMLgRefNFSe(const TVozuXmlNode* ANode);
  virtual void LerXMLDestinatario(const TVozuXmlNode* ANode, TDadosdaPessoa& dest);
  virtual void LerXMLEnderecoDestinatario(const TVozuXmlNode* ANode, Tender& Endereco);
  virtual void LerXMLImovel(const TVozuXmlNode* ANode, TDadosimovel& imovel);
  virtual void LerXMLEnderecoImovel(const TVozuXmlNode* ANode, TenderImovel& Endereco);
  virtual void LerXMLValores(const TVozuXmlNode* ANode, Tvalorestrib& valores);
  virtual void LerXMLDocumentos(const TVozuXmlNode* ANode, TgReeRepRes& gReeRepRes);
  virtual void LerXMLdFeNacional(const TVozuXmlNode* ANode, TdFeNacional& dFeNacional);
  virtual void LerXMLdocFiscalOutro(const TVozuXmlNode* ANode, TdocFiscalOutro& docFiscalOutro);
  virtual void LerXMLdocOutro(const TVozuXmlNode* ANode, TdocOutro& docOutro);
  virtual void LerXMLfornec(const TVozuXmlNode* ANode, Tfornec& fornec);
  virtual void LerXMLtrib(const TVozuXmlNode* ANode, Ttrib& trib);
  virtual void LerXMLgIBSCBS(const TVozuXmlNode* ANode, TgIBSCBS& gIBSCBS);
  virtual void LerXMLgTribRegular(const TVozuXmlNode* ANode, TgTribRegular& gTribRegular);
  virtual void LerXMLgDif(const TVozuXmlNode* ANode, TgDif& gDif);
  // Reads an NFS-e INI text (Arquivo) into the note: the INI reader.
  virtual bool LerIni();

  void LerXMLEnderecoNacional(const TVozuXmlNode* ANode, TendNac& endNac);
  void LerXMLEnderecoExterior(const TVozuXmlNode* ANode, TendExt& endExt);
  void LerXMLEnderecoExteriorImovel(const TVozuXmlNode* ANode, TendExt& endExt);
  // IBS/CBS of the NFS-e.
  void LerXMLIBSCBSNFSe(const TVozuXmlNode* ANode, TIBSCBSNfse& IBSCBS);
  void LerXMLValoresNFSe(const TVozuXmlNode* ANode, TvaloresIBSCBS& valores);
  void LerXMLuf(const TVozuXmlNode* ANode, TUF& uf);
  void LerXMLmun(const TVozuXmlNode* ANode, TMun& mun);
  void LerXMLfed(const TVozuXmlNode* ANode, TFed& fed);
  void LerXMLtotCIBS(const TVozuXmlNode* ANode, TtotCIBS& totCIBS);
  void LerXMLgTribRegularNFSe(const TVozuXmlNode* ANode, TgTribRegularNFSe& gTribRegular);
  void LerXMLgTribCompraGov(const TVozuXmlNode* ANode, TgTribCompraGov& gTribCompraGov);
  void LerXMLgIBS(const TVozuXmlNode* ANode, TgIBS& gIBS);
  void LerXMLgIBSCredPres(const TVozuXmlNode* ANode, TgIBSCredPres& gIBSCredPres);
  void LerXMLgIBSUFTot(const TVozuXmlNode* ANode, TgIBSUFTot& gIBSUFTot);
  void LerXMLgIBSMunTot(const TVozuXmlNode* ANode, TgIBSMunTot& gIBSMunTot);
  void LerXMLgCBS(const TVozuXmlNode* ANode, TgCBS& gCBS);
  void LerXMLgCBSCredPres(const TVozuXmlNode* ANode, TgCBSCredPres& gCBSCredPres);

  std::string NormatizarCodigoServico(std::string_view Codigo) const;
  std::string NormatizarItemListaServico(std::string_view Codigo);
  double NormatizarAliquota(double Aliquota) const;
  std::string ObterNomeMunicipio(int32_t xMunicipio, std::string& xUF) const;
  void CarregarTabServicos(bool SomenteSeNaoCarregada);
  std::string ObterDescricaoServico(std::string_view Codigo);
  // Appends the items found in the service description.
  void LerItensDiscriminacao(const std::string& Discriminacao);
  // The note's Link, when empty: from OutrasInformacoes, else the
  // provider's template.
  void DefinirLinkNFSe();

  TNFSe* NFSe = nullptr;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TtpXML tpXML = TtpXML::txmlRPS;
  VozuDFeConversao::TVozuTipoAmbiente Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  const vero::rtl::TCustomIniFile* IniParams = nullptr;
  vero::rtl::TStringList& TabServicosLinhas() { return tabServicos_.Linhas; }
  vero::rtl::TMemIniFile& TabServicosIni() { return tabServicos_.Ini; }
  bool TabServicosCarregada() const { return tabServicos_.Carregada; }
  IVozuNFSeXProvider& Provider;
  std::string QuebradeLinha;

 private:
  void LerItensJSON(const std::string& Bloco);
  void LerItensChaves(const std::string& Bloco);

  TTabelaServicosNFSe tabServicos_;
};

}  // namespace vero::documents::nfse
