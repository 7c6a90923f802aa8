#pragma once
// The tickets the BP-e component works on: each entry owns its BP-e with
// the XML writer, keeps the XML as built or read and as signed, its alerts,
// validation and business-rule texts and the file it came from or went to.
// Reading XML and INI and writing INI go through the component's
// converters.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeServicos.h"
#include "documents/core/dfe/DocumentoDFe.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::bpe {

class TDedoVAd;
class TConfiguracoesBPe;
class TBPeXmlWriter;

class TBilhete : public TDocumentoDFe, public IBilheteBPeWS {
 public:
  explicit TBilhete(TDedoVAd& AOwner);
  ~TBilhete() override;
  TBilhete(const TBilhete&) = delete;
  TBilhete& operator=(const TBilhete&) = delete;

  TBPe& BPe() override { return *fBPe; }
  const TBPe& BPe() const { return *fBPe; }

  const std::string& XMLBilhete() const { return fXMLOriginal; }
  // Reading it signs the ticket when it is not yet.
  std::string XMLComAssinatura() override;
  const std::string& MensagemValidacao() const { return fErroValidacao; }
  const std::string& MensagemValidacaoCompleta() const { return fErroValidacaoCompleto; }
  const std::string& ErrosRegrasNegocios() const { return fErrosRegrasNegocios; }
  const std::string& NomeArquivo() const { return fNomeArq; }

  // ---- as the calls see the ticket ----
  std::string XMLBilhete() override { return fXMLOriginal; }
  void SetXMLBilhete(const std::string& AXML) override { SetXMLOriginal(AXML); }
  std::string ChaveAcesso() override { return std::as_const(*this).ChaveAcesso(); }
  std::string NomeArquivo() override { return fNomeArq; }
  std::string NomeArquivoCompleto() override { return std::as_const(*this).NomeArquivoCompleto(); }
  bool Autorizado() override { return std::as_const(*this).Autorizado(); }
  bool SalvarXML() override { return SalvarXML("", ""); }

  std::string GerarXML();
  void Assinar();
  // Raises with the validation text on failure.
  void Validar();
  bool ValidarRegrasNegocios();
  bool LerXML(const std::string& AXML);
  // Reads the ticket INI text (or file); the configured model follows the
  // ticket read.
  bool CarregarIni(const std::string& AIniString);
  std::string GerarIni() const;
  bool SalvarXML(const std::string& NomeArquivo, const std::string& PathArquivo = "");
  bool GravarStream(std::ostream& AStream);
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto, const vero::rtl::TStringList* sMensagem,
                   bool EnviaPDF, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, const vero::rtl::TStringList* sReplyTo = nullptr,
                   bool ManterPDFSalvo = true, const vero::rtl::TStringList* sBCC = nullptr);
  void Imprimir();
  void ImprimirPDF();

  // The 44 digits of infBPe.Id.
  std::string ChaveAcesso() const;
  bool Aceito() const;
  bool Autorizado() const;
  std::string NomeArquivoPadrao() const;
  std::string PastaArquivoPadrao() const;
  std::string NomeArquivoCompleto(std::string NomeArquivo = "", std::string PathArquivo = "") const;

 private:
  TConfiguracoesBPe& Conf() const;

  TDedoVAd& fOwner;
  std::unique_ptr<TBPe> fBPe;
  std::unique_ptr<TBPeXmlWriter> fWriter;
  std::string fErrosRegrasNegocios;
};

class TBilhetes : public TListaDFe<TBilhete>, public IBilhetesBPeWS {
 public:
  // The owner must be the BP-e component.
  explicit TBilhetes(vero::rtl::TComponent* AOwner);

  using TListaDFe<TBilhete>::Count;
  int Count() override { return std::as_const(*this).Count(); }
  IBilheteBPeWS& Bilhete(int AIndice) override { return Items(AIndice); }

  TBilhete& Add();

  void GerarXML();
  void Assinar();
  void Validar();
  // The failing tickets' texts, each followed by a line break, in order.
  bool ValidarRegrasNegocios(std::string& AErros);
  void Imprimir();
  // The INI text of the first ticket; empty without tickets.
  std::string GerarIni() const;
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarXML = false);
  // A text may hold several tickets, each bare or processed.
  bool LoadFromString(const std::string& AXMLString, bool AGerarXML = false);
  bool CarregarIni(const std::string& AIniString);
  bool SalvarXML(const std::string& PathNomeArquivo = "");

 private:
  TDedoVAd* fOwner;
};

}  // namespace vero::documents::bpe
