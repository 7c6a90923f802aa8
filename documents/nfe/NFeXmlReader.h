#pragma once
// Fills one TNFe from the XML of a note: the signed NFe alone, or the
// processed wrapper nfeProc (older name procNFe) that carries the
// authorisation protocol beside it.
//
// The reader never validates. An absent group leaves the model as it was,
// an absent tag inside a present group gives the field's empty value (a
// present group overwrites every field its routine reads), and a code goes
// through its converter without looking at the found flag; the converters
// over typed tables raise on an unknown code, and that ends the reading
// with whatever was read so far kept. The model is filled in place and
// never cleared first, so a note is meant to be read into a fresh TNFe.
//
// Children are looked up by their name as written, prefix included, except
// where a routine says it goes by local name.

#include <string>
#include <string_view>

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfe/VozuNFeClasses.h"

namespace vero::documents::nfe {

class TNFeXmlReader : public TVozuXmlReader {
 public:
  // The note is not owned; it must outlive the reader. Without one LerXml
  // refuses to read.
  explicit TNFeXmlReader(TNFe* ANFe);

  TNFe* NFe() const { return nfe_; }

  // Reads Arquivo into the note; true, or an exception.
  bool LerXml() override;

 private:
  // Frame, protocol and identification.
  void LerProtNFe(const TVozuXmlNode* ANode);
  void LerInfNFe(const TVozuXmlNode* ANode);
  void LerIde(const TVozuXmlNode* ANode);
  void LerNFref(const TVozuXmlNode* ANode);
  void LergCompraGov(const TVozuXmlNode* ANode);
  void LergPagAntecipado(const TVozuXmlNode* ANode);

  // Parties and places.
  void LerEmit(const TVozuXmlNode* ANode);
  void LerEnderEmit(const TVozuXmlNode* ANode);
  void LerAvulsa(const TVozuXmlNode* ANode);
  void LerDest(const TVozuXmlNode* ANode);
  void LerEnderDest(const TVozuXmlNode* ANode);
  void LerRetirada(const TVozuXmlNode* ANode);
  void LerEntrega(const TVozuXmlNode* ANode);
  void LerAgropecuario(const TVozuXmlNode* ANode);

  // Items and products.
  void LerDet(const TVozuXmlNode* ANode);
  void LerProd(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerDI(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerDetExport(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerRastro(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerVeicProd(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerMed(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerArma(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerComb(TDetCollectionItem& Item, const TVozuXmlNode* ANode);

  // Item taxes, observations and referenced document.
  void LerImposto(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerICMS(TICMS& ICMS, const TVozuXmlNode* AICMS, std::string_view Variante);
  void LerIS(TgIS& IS, const TVozuXmlNode* ANode);
  void LerObsItem(TDetCollectionItem& Item, const TVozuXmlNode* ANode);
  void LerDFeReferenciado(TDetCollectionItem& Item, const TVozuXmlNode* ANode);

  // Totals, transport, billing, payment and the other document groups.
  void LerTotal(const TVozuXmlNode* ANode);
  void LerTransp(const TVozuXmlNode* ANode);
  void LerVol(const TVozuXmlNode* ANode);
  void LerCobrPag(const TVozuXmlNode* AInfNFe);
  void LerInfIntermed(const TVozuXmlNode* ANode);
  void LerInfAdic(const TVozuXmlNode* ANode);
  void LerExporta(const TVozuXmlNode* ANode);
  void LerCompra(const TVozuXmlNode* ANode);
  void LerCana(const TVozuXmlNode* ANode);
  void LerInfRespTec(const TVozuXmlNode* ANode);
  void LerInfNFeSupl(const TVozuXmlNode* ANode);
  void LerInfPAA(const TVozuXmlNode* ANode, TinfPAA& InfPAA);

  // Tax-reform groups of an item.
  void LerIBSCBS(TIBSCBS& Grupo, const TVozuXmlNode* ANode);
  void LergIBSCBS(TgIBSCBS& Grupo, const TVozuXmlNode* ANode);
  void LergIBSUF(TgIBSUF& Grupo, const TVozuXmlNode* ANode);
  void LergIBSMun(TgIBSMun& Grupo, const TVozuXmlNode* ANode);
  void LergCBS(TgCBS& Grupo, const TVozuXmlNode* ANode);
  void LergDif(TgDif& Grupo, const TVozuXmlNode* ANode);
  void LergDevTrib(TgDevTrib& Grupo, const TVozuXmlNode* ANode);
  void LergRed(TgRed& Grupo, const TVozuXmlNode* ANode);
  void LergTribRegular(TgTribRegular& Grupo, const TVozuXmlNode* ANode);
  void LergTribCompraGov(TgTribCompraGov& Grupo, const TVozuXmlNode* ANode);
  void LergIBSCBSMono(TgIBSCBSMono& Grupo, const TVozuXmlNode* ANode);
  void LergMonoPadrao(TgMonoPadrao& Grupo, const TVozuXmlNode* ANode);
  void LergMonoReten(TgMonoReten& Grupo, const TVozuXmlNode* ANode);
  void LergMonoRet(TgMonoRet& Grupo, const TVozuXmlNode* ANode);
  void LergMonoDif(TgMonoDif& Grupo, const TVozuXmlNode* ANode);
  void LergTransfCred(TgTransfCred& Grupo, const TVozuXmlNode* ANode);
  void LergAjusteCompet(TgAjusteCompet& Grupo, const TVozuXmlNode* ANode);
  void LergEstornoCred(TgEstornoCred& Grupo, const TVozuXmlNode* ANode);
  void LergCredPresOper(TgCredPresOper& Grupo, const TVozuXmlNode* ANode);
  void LergIBSCBSCredPres(TgIBSCBSCredPres& Grupo, const TVozuXmlNode* ANode);
  void LergCredPresIBSZFM(TCredPresIBSZFM& Grupo, const TVozuXmlNode* ANode);

  // Tax-reform totals of the document.
  void LerISTot(TISTot& Grupo, const TVozuXmlNode* ANode);
  void LerIBSCBSTot(TIBSCBSTot& Grupo, const TVozuXmlNode* ANode);
  void LergIBSTot(TgIBSTot& Grupo, const TVozuXmlNode* ANode);
  void LergIBSUFTot(TgIBSUFTot& Grupo, const TVozuXmlNode* ANode);
  void LergIBSMunTot(TgIBSMunTot& Grupo, const TVozuXmlNode* ANode);
  void LergCBSTot(TgCBSTot& Grupo, const TVozuXmlNode* ANode);
  void LergMonoTot(TgMono& Grupo, const TVozuXmlNode* ANode);
  void LergEstornoCredTot(TgEstornoCred& Grupo, const TVozuXmlNode* ANode);

  double Versao() const { return nfe_->infNFe.versao; }

  TNFe* nfe_;
};

}  // namespace vero::documents::nfe
