// The readers behind the commands that take a document as a file or text
// (an NF-e or an event list as INI, an NF-e or a CF-e as XML, a CF-e as
// INI, an NFS-e or RPS as XML or INI through a provider layout's reader) on
// any text: a reader may refuse the text with an error, never
// crash, hang or take memory without bound. The first byte picks the
// reader, so one corpus covers them all.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <string>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/sat/vknCFe.h"
#include "documents/tests/nfse/ProvedorFalso.h"

namespace {

enum class TLeitor : uint8_t { NFeIni, NFeXml, EventosIni, CFeIni, CFeXml, NFSeXml, NFSeIni, Quantos };

namespace nfse = vero::documents::nfse;

// The provider layouts' readers with code of their own; the second byte
// picks one.
struct TLeitorNFSe {
  int Familia;
  const char* Classe;
};
constexpr TLeitorNFSe kLeitoresNFSe[] = {
    {1, "TNFSeR_ABRASFv1"},     {1, "TNFSeR_ISSSalvador"}, {1, "TNFSeR_NFEletronica"}, {1, "TNFSeR_NFSeBrasil"},
    {1, "TNFSeR_Publica"},      {1, "TNFSeR_SpeedGov"},    {2, "TNFSeR_ABRASFv2"},     {2, "TNFSeR_Tecnos201"},
    {1, "TNFSeR_Thema"},        {2, "TNFSeR_Fisco203"},    {2, "TNFSeR_Futurize202"},  {2, "TNFSeR_fintelISS202"},
    {2, "TNFSeR_EloTech203"},   {2, "TNFSeR_Giss204"},     {3, "TNFSeR_Centi202"},     {3, "TNFSeR_RLZ"},
    {3, "TNFSeR_Tinus203"},
    {3, "TNFSeR_Aspec"},        {3, "TNFSeR_Bauhaus"},     {3, "TNFSeR_eISS"},
    {3, "TNFSeR_EL"},           {3, "TNFSeR_Infisc"},
    {3, "TNFSeR_AssessorPublico"}, {3, "TNFSeR_Conam"},
    {3, "TNFSeR_CTA200"},       {3, "TNFSeR_CTAConsult"},  {3, "TNFSeR_eGoverneISS"},  {3, "TNFSeR_Equiplano"},
    {3, "TNFSeR_IPM"},          {2, "TNFSeR_IPM204"},      {3, "TNFSeR_SmarAPD"},      {3, "TNFSeR_Agili"},
    {3, "TNFSeR_SigISSWeb"},    {3, "TNFSeR_Simple"},     {3, "TNFSeR_Smart4"},     {3, "TNFSeR_SoftPlan"},
    {3, "TNFSeR_WebFisco"},     {3, "TNFSeR_GeisWeb"},      {3, "TNFSeR_Governa"},
    {3, "TNFSeR_ISSBarueri"},   {3, "TNFSeR_ISSCambe"},    {3, "TNFSeR_ISSLencois"},
    {3, "TNFSeR_Giap"},        {3, "TNFSeR_Siappa"},
    {3, "TNFSeR_ISSMap"},       {3, "TNFSeR_Prescon"},
    {3, "TNFSeR_ISSDSF"},
    {3, "TNFSeR_XTRTecnologia"},
    {3, "TNFSeR_ISSSaoPaulo"},  {3, "TNFSeR_SigISS"},
};

void LerNFSe(const std::string& entrada, bool ini) {
  if (entrada.empty()) return;
  static nfse::testes::TProvedorFalso provedor;
  const TLeitorNFSe& l = kLeitoresNFSe[static_cast<uint8_t>(entrada[0]) % std::size(kLeitoresNFSe)];
  std::unique_ptr<nfse::TNFSeRClass> r;
  if (l.Familia == 1) r = nfse::CriarLeitorABRASFv1(provedor, l.Classe);
  else if (l.Familia == 2) r = nfse::CriarLeitorABRASFv2(provedor, l.Classe);
  else r = nfse::CriarLeitorProprio(provedor, l.Classe);
  if (!r) return;
  nfse::TNFSe nota;
  r->NFSe = &nota;
  r->SetArquivo(entrada.substr(1));
  if (ini)
    r->LerIni();
  else
    r->LerXml();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static vero::documents::nfe::TVozuNFe nfe;
  const std::string texto(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (static_cast<TLeitor>(data[0] % static_cast<uint8_t>(TLeitor::Quantos))) {
      case TLeitor::NFeIni:
        nfe.NotasFiscais().Clear();
        nfe.NotasFiscais().LoadFromIni(texto);
        break;
      case TLeitor::NFeXml:
        nfe.NotasFiscais().Clear();
        nfe.NotasFiscais().LoadFromString(texto);
        break;
      case TLeitor::EventosIni: {
        vero::documents::nfe::TEventoNFe lote;
        lote.LerFromIni(texto);
        break;
      }
      case TLeitor::CFeIni: {
        vero::documents::sat::TCFe cfe;
        cfe.LoadFromIni(texto);
        break;
      }
      case TLeitor::CFeXml: {
        vero::documents::sat::TCFe cfe;
        cfe.SetAsXMLString(texto);
        break;
      }
      case TLeitor::NFSeXml:
        LerNFSe(texto, false);
        break;
      case TLeitor::NFSeIni:
        LerNFSe(texto, true);
        break;
      case TLeitor::Quantos:
        break;
    }
  } catch (const std::exception&) {
    // A refusal is an answer "ERRO: ", not a fault.
  }
  nfe.NotasFiscais().Clear();
  return 0;
}
