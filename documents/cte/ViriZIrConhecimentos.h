#pragma once
// The documents the CT-e component works on: each entry owns its CT-e with
// the converters between the model and XML or INI, keeps the XML as built
// or read and as signed, its validation texts and the file it came from or
// went to.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/DocumentoDFe.h"
#include "documents/cte/CTeClass.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::cte {

class TViriZIr;
class TConfiguracoesCTe;
class TCTeXmlReader;
class TCTeXmlWriter;
class TCTeIniReader;
class TCTeIniWriter;

class Conhecimento : public TDocumentoDFe {
 public:
  Conhecimento(TViriZIr& AOwner, int AIndice);
  ~Conhecimento();
  Conhecimento(const Conhecimento&) = delete;
  Conhecimento& operator=(const Conhecimento&) = delete;

  TCTe& CTe() { return *fCTe; }
  const TCTe& CTe() const { return *fCTe; }

  std::string GerarXML();
  void Assinar();
  // Raises with the validation text on failure.
  void Validar();
  bool ValidarRegrasdeNegocios();
  bool LerXML(const std::string& AXML);
  // Reads the CT-e INI text (or file); the component's model follows the
  // document's; then builds the XML.
  bool LerArqIni(const std::string& AIniString);
  std::string GerarCTeIni() const;
  bool GravarXML(const std::string& NomeArquivo = "", const std::string& PathArquivo = "");
  bool GravarStream(std::ostream& AStream);
  void Imprimir();
  void ImprimirPDF();
  void EnviarEmail(const std::string& sPara, const std::string& sAssunto, const vero::rtl::TStringList* sMensagem,
                   bool EnviaPDF, const vero::rtl::TStringList* sCC = nullptr,
                   const vero::rtl::TStringList* Anexos = nullptr, const vero::rtl::TStringList* sReplyTo = nullptr,
                   bool ManterPDFSalvo = true, const vero::rtl::TStringList* sBCC = nullptr);
  std::string CalcularNomeArquivo() const;
  std::string CalcularPathArquivo() const;
  std::string CalcularNomeArquivoCompleto(std::string NomeArquivo = "", std::string PathArquivo = "") const;

  const std::string& XMLAssinado() const { return fXMLAssinado; }
  // XMLAssinado, signing first when it is still empty.
  const std::string& XML();
  const std::string& ErroRegrasdeNegocios() const { return fErroRegrasdeNegocios; }
  int32_t cStat() const { return fCTe->procCTe.cStat; }
  const std::string& Msg() const { return fCTe->procCTe.xMotivo; }
  bool Confirmado() const;
  bool Processado() const;
  std::string NumID() const;

 private:
  TConfiguracoesCTe& Conf() const;

  TViriZIr& fOwner;
  int fIndice;
  std::unique_ptr<TCTe> fCTe;
  std::unique_ptr<TCTeXmlWriter> fWriter;
  std::unique_ptr<TCTeXmlReader> fReader;
  std::unique_ptr<TCTeIniReader> fIniReader;
  std::unique_ptr<TCTeIniWriter> fIniWriter;
  std::string fErroRegrasdeNegocios;
};

class TConhecimentos : public TListaDFe<Conhecimento> {
 public:
  // The owner must be the CT-e component.
  explicit TConhecimentos(vero::rtl::TComponent* AOwner);

  Conhecimento& Add();

  void GerarCTe();
  void Assinar();
  void Validar();
  // Every document is tested; the texts of the failing ones are gathered.
  bool ValidarRegrasdeNegocios(std::string& AErros);
  void Imprimir();
  void ImprimirPDF();
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarCTe = false);
  // A text may hold several documents, each bare or processed.
  bool LoadFromString(const std::string& AXMLString, bool AGerarCTe = false);
  bool LoadFromIni(const std::string& AIniString);
  // The INI text of the first document; empty without documents.
  std::string GerarIni() const;
  bool GravarXML(const std::string& PathNomeArquivo = "");

 private:
  TViriZIr* fOwner;
};

}  // namespace vero::documents::cte
