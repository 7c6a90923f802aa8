#include "documents/nfse/layouts/ISSNatal/ISSNatalWriter.h"

#include "documents/nfse/layouts/ISSNatal/ISSNatalCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace issnatal;  // NOLINT: the layout's tables

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSNatal::GerarServico() {
  auto no = TNFSeW_ABRASFv1::GerarServico();
  no->AppendChild(AddCampo(F::fcTexto, "#32", "CodigoNbs", 1, 9, 1,
                           vero::foundation::OnlyNumber(NFSe->Servico.CodigoNBS), "Código NBS"));
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSNatal::GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) {
  auto no = TNFSeW_ABRASFv1::GerarXMLIBSCBS(IBSCBS);
  const TIBSCBSNfse& r = NFSe->infNFSe.IBSCBS;
  auto resumo = GerarGrupo(*this, "resumo", r, kResumo);
  auto valores = GerarGrupo(*this, "valores", r.valores, kValores);
  valores->AppendChild(GerarGrupo(*this, "uf", r.valores.uf, kUF));
  valores->AppendChild(GerarGrupo(*this, "mun", r.valores.mun, kMun));
  valores->AppendChild(GerarGrupo(*this, "fed", r.valores.fed, kFed));
  resumo->AppendChild(std::move(valores));
  auto tot = GerarGrupo(*this, "totCIBS", r.totCIBS, kTotCIBS);
  auto gibs = GerarGrupo(*this, "gIBS", r.totCIBS.gIBS, kGIBS);
  gibs->AppendChild(GerarGrupo(*this, "gIBSUFTot", r.totCIBS.gIBS.gIBSUFTot, kGIBSUFTot));
  gibs->AppendChild(GerarGrupo(*this, "gIBSMunTot", r.totCIBS.gIBS.gIBSMunTot, kGIBSMunTot));
  tot->AppendChild(std::move(gibs));
  tot->AppendChild(GerarGrupo(*this, "gCBS", r.totCIBS.gCBS, kGCBS));
  resumo->AppendChild(std::move(tot));
  no->AppendChild(std::move(resumo));
  return no;
}

}  // namespace vero::documents::nfse
