#pragma once
// Writes one TMDFe as the MDF-e XML of layout 1.00 or 3.00, bare or wrapped
// with its authorisation protocol. Every field goes through the base's
// AddCampo, so bad content becomes alerts and the document is always
// produced; the writer never raises for content.
//
// GerarXml changes the manifest it writes: infMDFe.Id, ide.cDV, ide.cMDF
// and, when the signature is written, signature.URI.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "documents/mdfe/MDFeClass.h"

namespace vero::documents::mdfe {

using VozuDFeConversao::TVozuTagAssinatura;

class TMDFeXmlWriterOptions : public TVozuXmlWriterOptions {
 public:
  // One- or two-digit street numbers padded to three.
  bool AjustarTagNro = false;
  bool NormatizarMunicipios = false;
  // Folder of the city table; empty: the table's own.
  std::string PathArquivoMunicipios;
  TVozuTagAssinatura GerarTagAssinatura = TVozuTagAssinatura::taSomenteSeAssinada;
  bool ValidarInscricoes = false;
};

class TMDFeXmlWriter : public TVozuXmlWriter {
 public:
  using TNos = std::vector<std::unique_ptr<TVozuXmlNode>>;

  // The manifest is not owned; it must outlive the writer.
  explicit TMDFeXmlWriter(TMDFe& AMDFe);

  TMDFe& MDFe() const { return *mdfe_; }
  TMDFeXmlWriterOptions& Opcoes() { return static_cast<TMDFeXmlWriterOptions&>(TVozuXmlWriter::Opcoes()); }

  // The 44-digit key GerarXml built.
  std::string Chave;
  // From infMDFe.versao at each run: 3.00 gives ve300, anything else ve100.
  TVersaoMDFe VersaoDF = TVersaoMDFe::ve100;
  // The technical responsible's CSRT, from the caller's configuration.
  int IdCSRT = 0;
  std::string CSRT;

  bool GerarXml() override;

  // ---- frame, identification, issuer ----
  std::unique_ptr<TVozuXmlNode> GerarInfMDFe();
  std::unique_ptr<TVozuXmlNode> GerarIde();
  std::unique_ptr<TVozuXmlNode> GerarEmit();
  std::unique_ptr<TVozuXmlNode> GerarEnderEmit();
  std::unique_ptr<TVozuXmlNode> GerarInfModal();
  std::unique_ptr<TVozuXmlNode> GerarInfMDFeSupl();
  std::unique_ptr<TVozuXmlNode> GerarProtMDFe();

  // ---- modals ----
  std::unique_ptr<TVozuXmlNode> GerarRodo();
  std::unique_ptr<TVozuXmlNode> GerarInfANTT();
  std::unique_ptr<TVozuXmlNode> GerarValePed();
  TNos GerarInfContratante();
  TNos GerarInfPag();
  std::unique_ptr<TVozuXmlNode> GerarInfBanc(const TinfBanc& Banc);
  std::unique_ptr<TVozuXmlNode> GerarVeicTracao();
  TNos GerarVeicReboque();
  std::unique_ptr<TVozuXmlNode> GerarProp(const Tprop& Prop);
  std::unique_ptr<TVozuXmlNode> GerarAereo();
  std::unique_ptr<TVozuXmlNode> GerarAquav();
  std::unique_ptr<TVozuXmlNode> GerarFerrov();

  // ---- documents ----
  std::unique_ptr<TVozuXmlNode> GerarInfDoc();
  TNos GerarInfUnidTransp(const TinfUnidTranspCTeCollection& Lista);
  TNos GerarPeri(const TPeriCTeCollection& Lista);

  // ---- insurance, product, totals and the closing groups ----
  TNos GerarSeg();
  std::unique_ptr<TVozuXmlNode> GerarProdPred();
  std::unique_ptr<TVozuXmlNode> GerarTot();
  TNos GerarLacres();
  TNos GerarAutXML();
  std::unique_ptr<TVozuXmlNode> GerarInfAdic();
  // The hash of CSRT and Chave; the token itself is never written.
  std::unique_ptr<TVozuXmlNode> GerarInfRespTec();

  // All items are written; more than the maximum add one count alert.
  void AlertarOcorrencias(int Quantidade, int Maximo, std::string_view ID, std::string_view Tag);
  bool Leiaute300() const { return VersaoDF == TVersaoMDFe::ve300; }

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  TMDFe* mdfe_;
};

}  // namespace vero::documents::mdfe
