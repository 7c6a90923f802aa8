#pragma once
// The older MDF-e XML reader: fills a TMDFe from the text of a manifest
// (bare or with its protocol) by cutting tag groups out of the text with
// TLeitor, level by level, without building a tree. Every modal group
// present is read, whatever ide.modal says.

#include "documents/core/xml/Leitor.h"
#include "documents/mdfe/MDFeClass.h"

namespace vero::documents::mdfe {

class TMDFeR {
 public:
  // The model is filled in place and not owned.
  explicit TMDFeR(TMDFe& AMDFe) : fMDFe(AMDFe) {}

  // The caller puts the XML text in Leitor().Arquivo().
  vero::documents::TLeitor& Leitor() { return fLeitor; }
  TMDFe& MDFe() { return fMDFe; }

  // Reads Leitor().Arquivo() into the model; true, or an exception that
  // leaves what was read so far in the model. Each list reached is
  // emptied before it is filled.
  bool LerXml();

 private:
  void LerIde();
  void LerEmit();
  void LerInfModal();
  void LerRodo();
  void LerInfANTT();
  void LerVeicTracao();
  void LerVeicReboque();
  void LerAereo();
  void LerAquav();
  void LerFerrov();
  void LerInfDoc();
  void LerSeg();
  void LerProdPred();
  void LerTot();
  void LerLacres();
  void LerAutXML();
  void LerInfAdic();
  void LerInfRespTec();
  void LerSignature();
  void LerInfMDFeSupl();
  void LerProtMDFe();

  bool Versao300() const;

  TMDFe& fMDFe;
  vero::documents::TLeitor fLeitor;
};

}  // namespace vero::documents::mdfe
