#include "documents/sat/vknCFeCancW.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/dfe/vknUtil.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::rtl::Trim;

constexpr int16_t cObrigatorio = 1;
constexpr int16_t cOpcional = 0;

}  // namespace

TCFeCancW::TCFeCancW(TCFeCanc& ACFeCanc) : fCFeCanc(ACFeCanc) {
  fGerador.SetTagsForaDoNivel("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

bool TCFeCancW::GerarXml(bool A) {
  auto& g = fGerador;
  auto& c = fCFeCanc;
  g.LayoutArquivoTXT().Clear();
  g.SetArquivoFormatoXML(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                         (g.Opcoes().IdentarXML ? "\r\n" : ""));
  g.SetArquivoFormatoTXT("");

  g.GerarGrupo("CFeCanc");
  std::string abertura = "infCFe";
  if (!A) {
    abertura +=
        " versao=\"" +
        vero::rtl::StringReplace(vero::rtl::FormatFloat("0.00", c.infCFe.versao), ",", ".", vero::rtl::rfReplaceAll) +
        "\" ";
    // The Id the device's signature refers to, as "#CFe" + key.
    abertura += " Id=\"" + IdCFe(c.infCFe.ID) + "\" ";
  }
  abertura += " chCanc=\"" + c.infCFe.chCanc + "\"";
  g.GerarGrupo(abertura);

  if (!A) {
    g.GerarCampo(F::fcDataCompacta, "A07", "dEmi", 10, 10, cOpcional, TVariant::DataHora(c.infCFe.dEmi()),
                 "Data de emissão");
    g.GerarCampo(F::fcHoraCompacta, "A08", "hEmi", 8, 8, cOpcional, TVariant::DataHora(c.infCFe.hEmi()),
                 "Hora de emissão");
  }

  const auto& ide = c.ide;
  g.GerarGrupo("ide", "B01");
  if (!A) {
    g.GerarCampo(F::fcInteiro, "B02", "cUF", 2, 2, cObrigatorio, ide.cUF, "Código IBGE da UF");
    if (!vero::documents::CodigoUFValido(ide.cUF)) g.AdicionarAlerta("B02", "cUF", "", "Conteúdo inválido");
    g.GerarCampo(F::fcTexto, "B03", "cNF", 6, 6, cObrigatorio,
                 vero::documents::vknUtil::PreencherZerosEsquerda(ide.cNF, 6), "Código do Documento Fiscal");
    g.GerarCampo(F::fcInteiro, "B04", "mod", 2, 2, cObrigatorio, ide.mod, "Modelo do Documento Fiscal");
    g.GerarCampo(F::fcInteiro, "B05", "nserieSAT", 9, 9, cObrigatorio, ide.nserieSAT, "Série do Documento Fiscal");
    g.GerarCampo(F::fcInteiro, "B06", "nCFe", 6, 6, cObrigatorio, ide.nCFe, "Número do Cupom Fiscal Eletronico");
    g.GerarCampo(F::fcDataCompacta, "B07", "dEmi", 10, 10, cObrigatorio, TVariant::DataHora(ide.dEmi()),
                 "Data de emissão");
    g.GerarCampo(F::fcHoraCompacta, "B08", "hEmi", 8, 8, cOpcional, TVariant::DataHora(ide.hEmi()), "Hora de emissão");
    g.GerarCampo(F::fcInteiro, "B09", "cDV", 1, 1, cObrigatorio, ide.cDV, "Digito Verificador");
  }
  g.GerarCampoCNPJCPF("B10", "B10", ide.CNPJ, true, true);
  g.GerarCampo(F::fcTexto, "B11", "signAC", 344, 344, cObrigatorio, ide.signAC, "Assinatura do Aplicativo Comercial");
  if (!A)
    g.GerarCampo(F::fcTexto, "B12", "assinaturaQRCODE", 441, 441, cObrigatorio, ide.assinaturaQRCODE,
                 "Assinatura Digital para uso em QRCODE");
  g.GerarCampo(F::fcInteiro, "B13", "numeroCaixa", 3, 3, cObrigatorio, ide.numeroCaixa,
               "Número do Caixa ao qual o SAT está conectado");
  g.GerarGrupo("/ide");

  g.GerarGrupo("emit", "C01");
  if (!A) {
    const auto& e = c.Emit;
    g.GerarCampoCNPJCPF("C02", "C02", e.CNPJ, true, true);
    g.GerarCampo(F::fcTexto, "C03", "xNome", 1, 60, cObrigatorio, e.xNome, "Razão social ou Nome");
    g.GerarCampo(F::fcTexto, "C04", "xFant", 1, 60, cOpcional, e.xFant, "Razão social ou Nome");
    g.GerarGrupo("enderEmit", "C05");
    g.GerarCampo(F::fcTexto, "C06", "xLgr", 2, 60, cObrigatorio, e.enderEmit.xLgr, "Logradouro");
    g.GerarCampo(F::fcTexto, "C07", "nro", 1, 60, cObrigatorio,
                 vero::documents::CompletarCodigo3Digitos(fOpcoes.AjustarTagNro, e.enderEmit.nro),
                 "Número do Logradouro");
    g.GerarCampo(F::fcTexto, "C08", "xCpl", 1, 60, cOpcional, e.enderEmit.xCpl, "Complemento");
    g.GerarCampo(F::fcTexto, "C09", "xBairro", 2, 60, cObrigatorio, e.enderEmit.xBairro, "Bairro");
    g.GerarCampo(F::fcTexto, "C10", "xMun", 2, 60, cObrigatorio, e.enderEmit.xMun, "Nome do município");
    g.GerarCampo(F::fcInteiro, "C11", "CEP", 8, 8, cObrigatorio, e.enderEmit.CEP, "CEP");
    g.GerarGrupo("/enderEmit");
    std::string ie = vero::foundation::OnlyNumber(Trim(e.IE));
    if (vero::foundation::LengthNativeString(ie) < 12) ie = vero::foundation::PadRight(ie, 12);
    g.GerarCampo(F::fcTextoOriginal, "C12", "IE", 2, 14, cObrigatorio, ie, "Inscrição Estadual", false);
    g.GerarCampo(F::fcTexto, "C13", "IM", 1, 15, cOpcional, e.IM, "Inscrição Municipal");
  }
  g.GerarGrupo("/emit");

  g.GerarGrupo("dest", "E01");
  if (c.infCFe.versao < 0.07 || !A) g.GerarCampoCNPJCPF("E02", "E03", c.Dest.CNPJCPF, false, true);
  g.GerarGrupo("/dest");

  g.GerarGrupo("total", "W01");
  if (!A)
    g.GerarCampo(F::fcDecimal2, "W11", "vCFe", 1, 15, cObrigatorio, c.Total.vCFe.ToDouble(), "Valor Total do CF-e");
  g.GerarGrupo("/total");

  if (c.InfAdic.obsFisco.Count() > 0) {
    g.GerarGrupo("infAdic", "Z01");
    if (!A) GerarObservacoesFisco(g, c.InfAdic.obsFisco, "Z03", c.infCFe.versao >= 0.08 ? "ZA02" : "Z04", "Z05");
    g.GerarGrupo("/infAdic");
  }
  g.GerarGrupo("/infCFe");

  // The device signs: the request never carries a signature.
  if (!A) GerarAssinaturaCFe(g, c.Signature, c.infCFe.ID, fOpcoes.GerarTagAssinatura);

  g.GerarGrupo("/CFeCanc");
  return g.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::sat
