#pragma once
// Writes one TBPe as the BP-e XML of layout 1.00: the ticket ("BPe") or the
// metropolitan ticket ("BPeTM"), bare or wrapped with its authorisation
// protocol. Every field goes through the base's AddCampo, so bad content
// becomes alerts and the document is always produced; the writer never
// raises for content.
//
// GerarXml changes the ticket it writes: infBPe.Id, ide.cDV, ide.cBP and,
// when the signature is written, signature.URI.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/bpe/BPeClass.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/VozuXmlWriter.h"

namespace vero::documents::bpe {

using VozuDFeConversao::TVozuTagAssinatura;

class TBPeXmlWriterOptions : public TVozuXmlWriterOptions {
 public:
  // One- or two-digit street numbers padded to three.
  bool AjustarTagNro = false;
  bool NormatizarMunicipios = false;
  // Folder of the city table; empty: the table's own.
  std::string PathArquivoMunicipios;
  TVozuTagAssinatura GerarTagAssinatura = TVozuTagAssinatura::taSomenteSeAssinada;
  bool ValidarInscricoes = false;
};

class TBPeXmlWriter : public TVozuXmlWriter {
 public:
  using TNos = std::vector<std::unique_ptr<TVozuXmlNode>>;

  // The ticket is not owned; it must outlive the writer.
  explicit TBPeXmlWriter(TBPe& ABPe);

  TBPe& BPe() const { return *bpe_; }
  TBPeXmlWriterOptions& Opcoes() { return static_cast<TBPeXmlWriterOptions&>(TVozuXmlWriter::Opcoes()); }

  // The 44-digit key the last GerarXml built.
  std::string ChaveBPe;
  // Which IBS/CBS situations carry gIBSCBS.
  TModeloBPe ModeloDF = TModeloBPe::moBPe;
  // The technical responsible's CSRT, from the caller's configuration.
  int IdCSRT = 0;
  std::string CSRT;
  // Set when some IBSCBS group was written in this run.
  bool GerouIBSCBS = false;

  // Always false: the caller takes the document and the alerts.
  bool GerarXml() override;

  // ---- frame, identification and parties ----
  std::unique_ptr<TVozuXmlNode> GerarInfBPe();
  std::unique_ptr<TVozuXmlNode> GerarIde();
  std::unique_ptr<TVozuXmlNode> GerarEmit();
  std::unique_ptr<TVozuXmlNode> GerarComp();
  std::unique_ptr<TVozuXmlNode> GerarAgencia();
  std::unique_ptr<TVozuXmlNode> GerarInfBPeSub();
  std::unique_ptr<TVozuXmlNode> GerarInfBPeSupl();
  std::unique_ptr<TVozuXmlNode> GerarProtBPe();

  // ---- passage, trips, values, payments ----
  std::unique_ptr<TVozuXmlNode> GerarInfPassagem();
  TNos GerarInfViagem();
  std::unique_ptr<TVozuXmlNode> GerarInfValorBPe();
  TNos GerarPag();
  std::unique_ptr<TVozuXmlNode> GerarPgtoVinc();

  // ---- taxes ----
  // The ticket's imp, or a TM trip's (ICMS and IBSCBS only).
  std::unique_ptr<TVozuXmlNode> GerarImp(const TImp& Imp, bool Viagem);
  std::unique_ptr<TVozuXmlNode> GerarICMS(const TImp& Imp, bool Viagem);
  // Null when the situation or the classification is missing.
  std::unique_ptr<TVozuXmlNode> GerarIBSCBS(const TIBSCBS& Grupo);
  std::unique_ptr<TVozuXmlNode> GerarIBSCBSTot();

  // ---- BP-e TM ----
  TNos GerarDetBPeTM();
  std::unique_ptr<TVozuXmlNode> GerarTotal();

  // ---- closing groups ----
  TNos GerarAutXML();
  std::unique_ptr<TVozuXmlNode> GerarInfAdic();
  // The hash of CSRT and ChaveBPe; the token itself is never written.
  std::unique_ptr<TVozuXmlNode> GerarInfRespTec();

  // All items are written; a count outside the bounds adds one alert.
  void AlertarOcorrencias(int Quantidade, int Minimo, int Maximo, std::string_view ID, std::string_view Tag,
                          std::string_view Descricao = "");
  bool EhBPeTM() const { return bpe_->ide.tpBPe == TTipoBPe::tbBPeTM; }

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override;

 private:
  // The city completed from the city table when asked; the model keeps
  // its own.
  template <typename E>
  std::unique_ptr<TVozuXmlNode> GerarEndereco(std::string_view Tag, const E& Endereco, Tabela<E> Campos);

  TBPe* bpe_;
};

}  // namespace vero::documents::bpe
