#pragma once
// The base of the own-layout readers. The frame decides the kind of the
// document by the layout's text test, parses it (XML tree or JSON object),
// hands the root to the NFS-e or the RPS form reader and then reads the item
// list kept in the description. The INI form is the base reader's, unless
// the layout reads its own sections: then the frame loads the INI, takes
// "TipoXML" and hands the INI to the layout's NFS-e or RPS sections.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

enum class TFormaLeitorProprio {
  flXml,
  flXmlMaiusculas,  // the same frame, its two messages saying "XML"
  flJson,
};

class TNFSeRProprio : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeRProprio"; }

  bool LerXml() override;
  bool LerIni() override;

  // "TipoXML" of the last INI read by the layout's own sections.
  std::string TipoXML;

 protected:
  virtual TFormaLeitorProprio Forma() const { return TFormaLeitorProprio::flXml; }
  // The kind test, on the whole input text: JSON layouts look for
  // "DadosNfse", XML layouts for what VerificarSeNFSe looks for.
  virtual bool EhNFSe(const std::string& Texto);

  virtual bool LerXmlNfse(const TVozuXmlNode& /*ARaiz*/) { return true; }
  virtual bool LerXmlRps(const TVozuXmlNode& /*ARaiz*/) { return true; }

  // JSON: the top-level member that holds the note of each kind; the form
  // readers get that object (a member that is missing or no object: false).
  virtual std::string_view MembroJsonNfse() const { return "DadosNfse"; }
  virtual std::string_view MembroJsonRps() const { return "DadosNota"; }
  virtual bool LerJsonNfse(vero::foundation::TVozuJSONObject& /*ANota*/) { return true; }
  virtual bool LerJsonRps(vero::foundation::TVozuJSONObject& /*ANota*/) { return true; }

  // Layouts with INI sections of their own answer true and read them here.
  virtual bool IniProprio() const { return false; }
  virtual void LerIniNfse(const vero::rtl::TCustomIniFile& /*AIni*/) {}
  virtual void LerIniRps(const vero::rtl::TCustomIniFile& /*AIni*/) {}

  // The text with carriage return and line feed in place of the provider's
  // line-break marker (matched ignoring case when asked).
  std::string ComQuebrasRestauradas(std::string_view Texto, bool IgnorarCaixa = false) const;

 private:
  bool LerDocumentoXml();
  bool LerDocumentoJson();
};

// A layout whose own INI sections are read by one routine for a note and
// an RPS alike, told which.
class TNFSeRProprioIni : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

 protected:
  bool IniProprio() const override { return true; }
  void LerIniNfse(const vero::rtl::TCustomIniFile& AIni) override { LerIniSecoes(AIni, true); }
  void LerIniRps(const vero::rtl::TCustomIniFile& AIni) override { LerIniSecoes(AIni, false); }
  virtual void LerIniSecoes(const vero::rtl::TCustomIniFile& AIni, bool ANFSe) = 0;
};

}  // namespace vero::documents::nfse
