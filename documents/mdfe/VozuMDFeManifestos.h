#pragma once
// The manifests the MDF-e component works on: each entry owns its MDF-e
// with the converters between the model and XML or INI, keeps the XML as
// built or read and as signed, its validation texts and the file it came
// from or went to.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/DocumentoDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::mdfe {

class TVozuMDFe;
class TConfiguracoesMDFe;
class TMDFeXmlReader;
class TMDFeXmlWriter;
class TMDFeIniReader;
class TMDFeIniWriter;

class TManifesto : public TDocumentoDFe {
 public:
  explicit TManifesto(TVozuMDFe& AOwner);
  ~TManifesto();
  TManifesto(const TManifesto&) = delete;
  TManifesto& operator=(const TManifesto&) = delete;

  TMDFe& MDFe() { return *fMDFe; }
  const TMDFe& MDFe() const { return *fMDFe; }

  std::string GerarXML();
  void Assinar();
  // Raises with the validation text on failure.
  void Validar();
  bool LerXML(const std::string& AXML);
  void SetXML(const std::string& AXML) { LerXML(AXML); }
  // Reads the MDF-e INI text (or file), then builds the XML.
  bool LerArqIni(const std::string& AIniString);
  std::string GerarMDFeIni() const;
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

  // Signs first while it is still empty.
  const std::string& XMLAssinado();
  int32_t cStat() const { return fMDFe->procMDFe.cStat; }
  const std::string& Msg() const { return fMDFe->procMDFe.xMotivo; }
  bool Confirmado() const;
  bool Processado() const;
  std::string NumID() const;

 private:
  TConfiguracoesMDFe& Conf() const;

  TVozuMDFe& fOwner;
  std::unique_ptr<TMDFe> fMDFe;
  std::unique_ptr<TMDFeXmlWriter> fWriter;
  std::unique_ptr<TMDFeXmlReader> fReader;
  std::unique_ptr<TMDFeIniReader> fIniReader;
  std::unique_ptr<TMDFeIniWriter> fIniWriter;
};

class TManifestos : public TListaDFe<TManifesto> {
 public:
  // The owner must be the MDF-e component.
  explicit TManifestos(vero::rtl::TComponent* AOwner);

  TManifesto& Add();
  std::string GetNamePath() const { return "Manifesto"; }

  void GerarMDFe();
  void Assinar();
  void Validar();
  void Imprimir();
  void ImprimirPDF();
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarMDFe = false);
  // A text may hold several manifests, each bare or processed.
  bool LoadFromString(const std::string& AXMLString, bool AGerarMDFe = false);
  bool LoadFromIni(const std::string& AIniString);
  // The INI text of the first manifest; empty without manifests.
  std::string GerarIni() const;
  bool GravarXML(const std::string& PathNomeArquivo = "");

 private:
  TVozuMDFe* fOwner;
};

}  // namespace vero::documents::mdfe
