#include "documents/sat/vknCFeCancR.h"

#include "documents/sat/vknCFeR.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;

std::string Texto(vero::documents::TLeitor& L, const char* ATag) { return L.LerCampo(F::fcTexto, ATag).AsString(); }
int32_t Inteiro(vero::documents::TLeitor& L, const char* ATag) { return L.LerCampo(F::fcInteiro, ATag).AsInteger(); }
vero::rtl::TDateTime Data(vero::documents::TLeitor& L) { return L.LerCampo(F::fcDataCompacta, "dEmi").AsDateTime(); }
vero::rtl::TDateTime Hora(vero::documents::TLeitor& L) { return L.LerCampo(F::fcHoraCompacta, "hEmi").AsDateTime(); }

}  // namespace

bool TCFeCancR::LerXml() {
  auto& L = fLeitor;
  auto& c = fCFeCanc;
  c.Clear();
  L.SetArquivo(NormalizarTags(L.Arquivo()));

  if (!L.LerGrupo(1, "infCFe").empty()) {
    c.infCFe.ID = vero::rtl::StringReplace(vero::rtl::UpperCase(L.LerAtributo("Id").AsString()), "CFE", "",
                                           vero::rtl::rfReplaceAll);
    c.infCFe.versao = vero::foundation::TextoParaFloatDef(L.LerAtributo("versao").AsString(), 0);
    c.infCFe.chCanc = L.LerAtributo("chCanc").AsString();
    c.infCFe.SetdEmi(Data(L));
    c.infCFe.SethEmi(Hora(L));
  }

  if (!L.LerGrupo(1, "ide").empty()) {
    auto& ide = c.ide;
    ide.cUF = Inteiro(L, "cUF");
    ide.cNF = Inteiro(L, "cNF");
    ide.mod = Inteiro(L, "mod");
    ide.nserieSAT = Inteiro(L, "nserieSAT");
    ide.nCFe = Inteiro(L, "nCFe");
    ide.SetdEmi(Data(L));
    ide.SethEmi(Hora(L));
    ide.cDV = Inteiro(L, "cDV");
    ide.CNPJ = Texto(L, "CNPJ");
    ide.signAC = Texto(L, "signAC");
    ide.assinaturaQRCODE = Texto(L, "assinaturaQRCODE");
    ide.numeroCaixa = Inteiro(L, "numeroCaixa");
  }

  if (!L.LerGrupo(1, "emit").empty()) {
    auto& e = c.Emit;
    e.CNPJ = L.LerCNPJCPF();
    e.xNome = Texto(L, "xNome");
    e.xFant = Texto(L, "xFant");
    e.IE = Texto(L, "IE");
    e.IM = Texto(L, "IM");
    if (!L.LerGrupo(2, "enderEmit").empty()) {
      auto& end = e.enderEmit;
      end.xLgr = Texto(L, "xLgr");
      end.nro = Texto(L, "nro");
      end.xCpl = Texto(L, "xCpl");
      end.xBairro = Texto(L, "xBairro");
      end.xMun = Texto(L, "xMun");
      end.CEP = Inteiro(L, "CEP");
    }
  }

  if (!L.LerGrupo(1, "dest").empty()) c.Dest.CNPJCPF = L.LerCNPJCPF();
  if (!L.LerGrupo(1, "total").empty()) c.Total.vCFe = Money::FromDouble(L.LerCampo(F::fcDecimal2, "vCFe").AsDouble());

  if (!L.LerGrupo(1, "infAdic").empty()) {
    for (int j = 1; !L.LerGrupo(2, "obsFisco", "", j).empty(); ++j) {
      auto& obs = c.InfAdic.obsFisco.New();
      obs.xCampo = L.LerAtributo("xCampo").AsString();
      obs.xTexto = Texto(L, "xTexto");
    }
  }

  L.SetGrupo(L.Arquivo());
  c.Signature.URI = L.LerAtributo("Reference URI=").AsString();
  c.Signature.DigestValue = Texto(L, "DigestValue");
  c.Signature.SignatureValue = Texto(L, "SignatureValue");
  c.Signature.X509Certificate = Texto(L, "X509Certificate");
  return true;
}

}  // namespace vero::documents::sat
