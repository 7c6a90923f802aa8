#pragma once
// The notes the NF-e component works on: each entry owns its model and the
// converters between the model and XML, keeps the XML as built or read and
// as signed, its validation messages and the file it came from or went to.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/DocumentoDFe.h"
#include "documents/nfe/NFeIniReader.h"
#include "documents/nfe/NFeIniWriter.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::nfe {

class TVozuNFe;
class TConfiguracoesNFe;

class NotaFiscal : public TDocumentoDFe {
 public:
  NotaFiscal(TVozuNFe& AOwner, int AIndice);
  NotaFiscal(const NotaFiscal&) = delete;
  NotaFiscal& operator=(const NotaFiscal&) = delete;

  TNFe& NFe() { return *fNFe; }
  const TNFe& NFe() const { return *fNFe; }

  std::string GerarXML();
  void Assinar();
  // Raises with the validation text on failure.
  void Validar();
  // Never raises: false with ErroValidacao set.
  bool ValidarAssinatura();
  bool ValidarRegrasdeNegocios();
  bool LerXML(const std::string& AXML);
  // Reads the NF-e INI text (or file) into the model with the configured
  // layout, environment and emission type, then builds the XML.
  bool LerArqIni(const std::string& AIniString);
  std::string GerarNFeIni() const;
  bool GravarXML(const std::string& NomeArquivo = "", const std::string& PathArquivo = "");
  bool GravarStream(std::ostream& AStream);
  // The note in the TXT layout the TXT reader reads (empty without XML).
  std::string GerarTXT() const;
  void Imprimir();
  void ImprimirPDF();
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto, const vero::rtl::TStringList* sMensagem,
                   bool EnviaPDF, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, const vero::rtl::TStringList* sReplyTo = nullptr,
                   bool ManterPDFSalvo = true, const vero::rtl::TStringList* sBCC = nullptr);

  std::string CalcularNomeArquivo() const;
  std::string CalcularPathArquivo() const;
  std::string CalcularNomeArquivoCompleto(std::string NomeArquivo = "", std::string PathArquivo = "") const;

  // Wraps the note with the protocol already in its model's procNFe (the
  // protocol's XML text in AXMLProt) and saves it as the settings say.
  void AnexarProtocolo(const std::string& AXMLProt, const std::string& AVersao);

  // Signs first when still empty.
  const std::string& XMLAssinado();
  const std::string& ErroRegrasdeNegocios() const { return fErroRegrasdeNegocios; }

  int32_t cStat() const { return fNFe->procNFe.cStat; }
  const std::string& Msg() const { return fNFe->procNFe.xMotivo; }
  bool Confirmada() const;
  bool Processada() const;
  std::string NumID() const;

 private:
  TConfiguracoesNFe& Conf() const;
  // The NFe element of the signed (or original) text with a declaration,
  // empty when missing.
  std::string ElementoNFe();

  TVozuNFe& fOwner;
  int fIndice;
  std::unique_ptr<TNFe> fNFe;
  std::unique_ptr<TNFeXmlWriter> fWriter;
  std::unique_ptr<TNFeXmlReader> fReader;
  std::unique_ptr<TNFeIniReader> fIniReader;
  std::unique_ptr<TNFeIniWriter> fIniWriter;
  std::string fErroRegrasdeNegocios;
};

class TNotasFiscais : public TListaDFe<NotaFiscal> {
 public:
  // The owner must be the NF-e component.
  explicit TNotasFiscais(vero::rtl::TComponent* AOwner);

  NotaFiscal& Add();

  void GerarNFe();
  void Assinar();
  void Validar();
  bool ValidarAssinatura(std::string& AErros);
  bool ValidarRegrasdeNegocios(std::string& AErros);
  void Imprimir();
  void ImprimirPDF();
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFe = false);
  bool LoadFromString(const std::string& AXMLString, bool AGerarNFe = false);
  bool LoadFromIni(const std::string& AIniString);
  // The INI text of the first note; empty without notes.
  std::string GerarIni() const;
  bool GravarXML(const std::string& PathNomeArquivo = "");
  bool GravarTXT(const std::string& PathNomeArquivo = "");

 private:
  TVozuNFe* fOwner;
};

}  // namespace vero::documents::nfe
