#pragma once
// The guides the GNRE component is to send, each with its model, its XML
// writer and reader holder, its XML texts and the name of its saved file;
// and the GNRE INI text, the monitor's way of receiving one guide: sections
// "Emitente", "Complemento", "Referencia", "Destinatario" and the extra
// fields "CampoExtra1", "CampoExtra2" ... (or one plain "CampoExtra").

#include <memory>
#include <string>
#include <string_view>

#include "documents/gnre/GNREClass.h"
#include "foundation/base/VozuObjectList.h"

namespace vero::rtl {
class TComponent;
}

namespace vero::documents::gnre {

// Fills the guide from the INI text or the file it names; an absent section
// leaves its fields as they are, the extra fields are always replaced.
// "String INI informada não é válida." or "Arquivo: %s não encontrado."
// for a text that is neither.
void LerGNREIni(TGNRE& AGNRE, std::string_view AIni);

class TGNREW;
class TGNRER;
class TVozuGNRE;
class TConfiguracoesGNRE;

class Guia {
 public:
  explicit Guia(TVozuGNRE& AOwner);
  ~Guia();
  Guia(const Guia&) = delete;
  Guia& operator=(const Guia&) = delete;

  TGNRE& GNRE() { return *fGNRE; }
  TGNREW& GNREW() { return *fGNREW; }
  TGNRER& GNRER() { return *fGNRER; }

  const std::string& XMLOriginal() const { return fXMLOriginal; }
  // A text that carries a signature is the one to send too.
  void SetXMLOriginal(const std::string& AValue);
  // Prepared for the batch on first read.
  const std::string& XMLAssinado();
  const std::string& Alertas() const { return fAlertas; }
  const std::string& NomeArq() const { return fNomeArq; }
  void SetNomeArq(const std::string& AValue) { fNomeArq = AValue; }

  // Fills the guide and generates its XML (saved when saving is on).
  bool LoadFromIni(std::string_view AIni);
  std::string GerarXML();
  // Either argument empty: the calculated one.
  bool GravarXML(const std::string& NomeArquivo = "", const std::string& PathArquivo = "");
  // The emitter checked against the certificate, the XML generated in
  // UTF-8 and, unless only processed guides are kept, saved.
  void PrepararEnvio();

  // The identifier's digits + "-gnre.xml"; "ID Inválido. Impossível
  // Salvar XML" without digits.
  std::string CalcularNomeArquivo() const;
  // The guide folder for the due date or today, with a path delimiter.
  std::string CalcularPathArquivo() const;
  std::string CalcularNomeArquivoCompleto(std::string NomeArquivo = "", std::string PathArquivo = "") const;

  // Every returned guide, through the component's print component.
  void Imprimir();

 private:
  TConfiguracoesGNRE& Conf() const;
  void Salvar(const std::string& AXML);

  TVozuGNRE& fOwner;
  std::unique_ptr<TGNRE> fGNRE;
  std::unique_ptr<TGNREW> fGNREW;
  std::unique_ptr<TGNRER> fGNRER;
  std::string fXMLOriginal;
  std::string fXMLAssinado;
  std::string fAlertas;
  std::string fNomeArq;
};

class TGuias {
 public:
  // "AOwner deve ser do tipo TVozuGNRE" for any other owner.
  explicit TGuias(vero::rtl::TComponent* AOwner);

  Guia* Add();
  Guia* Items(int AIndex) const { return fItens.Items(AIndex); }
  int Count() const { return fItens.Count(); }
  void Clear() { fItens.Clear(); }
  // "Guia": how the list is named in stored settings.
  static constexpr const char* NamePath() { return "Guia"; }

  TVozuGNRE& Owner() const { return *fOwner; }
  TConfiguracoesGNRE& Configuracoes() const;

  void GerarGNRE();
  // One more guide from the INI text or file; true once the list holds one.
  bool LoadFromIni(std::string_view AIni);

 private:
  TVozuGNRE* fOwner;
  vero::foundation::TVozuObjectList<Guia> fItens;
};

}  // namespace vero::documents::gnre
