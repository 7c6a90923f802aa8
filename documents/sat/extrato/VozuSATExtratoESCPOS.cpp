#include "documents/sat/extrato/VozuSATExtratoESCPOS.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/sat/VozuSATErro.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::sat {

using vero::foundation::FormatFloatBr;
using vero::foundation::LengthNativeString;
using vero::foundation::PadSpace;
using vero::foundation::QuebraLinhas;
using vero::rtl::Trim;

namespace {

const std::string CRLF = "\r\n";

std::string Valor(const Money& AValor) { return FormatFloatBr(AValor.ToDouble()); }
std::string Valor(const Money& AValor, const char* AMascara) { return FormatFloatBr(AValor.ToDouble(), AMascara); }

std::string NumeroSerie(int32_t ASerie) { return FormatFloatBr(ASerie, "000,000,000"); }

std::string DataHora(vero::rtl::TDateTime AValor) {
  return vero::foundation::FormatDateTimeBr(AValor, "DD/MM/YYYY - hh:nn:ss");
}

std::string Negrito(const std::string& ATexto, const std::string& APalavra) {
  return vero::documents::TVozuDFeReport::DestacarTermo(ATexto, "<n>", APalavra);
}

std::vector<std::string> Linhas(const std::string& ATexto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fim = ATexto.find(CRLF, inicio);
    if (fim == std::string::npos) break;
    linhas.push_back(ATexto.substr(inicio, fim - inicio));
    inicio = fim + CRLF.size();
  }
  if (inicio < ATexto.size()) linhas.push_back(ATexto.substr(inicio));
  return linhas;
}

bool Homologacao(const TCFe& ACFe) { return ACFe.ide.tpAmb == cnv::TvknTipoAmbiente::taHomologacao; }

// Half the condensed width, less a margin: the text column beside the
// logo or the QR code.
int MetadeC(int C) { return static_cast<int>(std::trunc(C * 0.5)) - 2; }

// The per-item extra lines, as laid out.
struct TLinhaExtraItem {
  const char* Texto;
  const char* Mascara;
  Money TProd::*Campo;
};
constexpr TLinhaExtraItem kLinhasExtraItem[] = {
    {"desconto sobre item|", "-,0.00", &TProd::vDesc},
    {"acréscimo sobre item|", "+,0.00", &TProd::vOutro},
    {"rateio de desconto sobre subtotal|", "-,0.00", &TProd::vRatDesc},
    {"rateio de acréscimo sobre subtotal|", "+,0.00", &TProd::vRatAcr},
};

}  // namespace

TVozuSATExtratoESCPOS::TVozuSATExtratoESCPOS(vero::rtl::TComponent* AOwner) : TVozuSATExtratoClass(AOwner) {}

void TVozuSATExtratoESCPOS::SetPosPrinter(vero::devices::TVozuPosPrinter* AValue) {
  if (AValue == fPosPrinter) return;
  if (fPosPrinter != nullptr) RemoveFreeNotification(fPosPrinter);
  fPosPrinter = AValue;
  if (AValue != nullptr) FreeNotification(AValue);
}

void TVozuSATExtratoESCPOS::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuSATExtratoClass::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fPosPrinter != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fPosPrinter))
    fPosPrinter = nullptr;
}

// ---- entry points ----

void TVozuSATExtratoESCPOS::ImprimirExtrato(TCFe* ACFe) {
  TVozuSATExtratoClass::ImprimirExtrato(ACFe);
  Imprimir([this] {
    GerarCabecalho(false);
    GerarItens();
    GerarTotais(false);
    GerarPagamentos();
    GerarObservacoesFisco();
    GerarEnderecoEntrega();
    GerarObservacoesContribuinte(false);
    GerarRodape(false);
  });
}

void TVozuSATExtratoESCPOS::ImprimirExtratoResumido(TCFe* ACFe) {
  TVozuSATExtratoClass::ImprimirExtratoResumido(ACFe);
  Imprimir([this] {
    GerarCabecalho(false);
    GerarTotais(false);
    GerarPagamentos();
    GerarObservacoesFisco();
    GerarEnderecoEntrega();
    GerarObservacoesContribuinte(true);
    GerarRodape(false);
  });
}

void TVozuSATExtratoESCPOS::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
  TVozuSATExtratoClass::ImprimirExtratoCancelamento(ACFe, ACFeCanc);
  Imprimir([this] {
    GerarCabecalho(true);
    GerarTotais(true);
    GerarRodape(true);
    GerarRodapeCancelamento();
  });
}

namespace {
[[noreturn]] void RecusarStream() {
  throw EVozuSATErro("Este componente de impressão não da suporte a impressão em Stream");
}
}  // namespace

void TVozuSATExtratoESCPOS::ImprimirExtrato(std::ostream&, TCFe*) { RecusarStream(); }
void TVozuSATExtratoESCPOS::ImprimirExtratoResumido(std::ostream&, TCFe*) { RecusarStream(); }
void TVozuSATExtratoESCPOS::ImprimirExtratoCancelamento(std::ostream&, TCFe*, TCFeCanc*) { RecusarStream(); }

void TVozuSATExtratoESCPOS::Imprimir(const std::function<void()>& AGerar) {
  VerificarPosPrinter();
  vero::devices::TVozuPosBuffer& buffer = fPosPrinter->Buffer();
  std::vector<std::string> antes;
  for (int i = 0; i < buffer.Count(); ++i) antes.push_back(buffer.Strings(i));
  try {
    AGerar();
    GerarFechamento();
  } catch (...) {
    // Lines the printer already flushed on its own are gone; then nothing
    // of the old content is put back.
    bool intacto = buffer.Count() >= static_cast<int>(antes.size());
    for (std::size_t i = 0; intacto && i < antes.size(); ++i) intacto = buffer.Strings(int(i)) == antes[i];
    buffer.Clear();
    if (intacto)
      for (const std::string& l : antes) buffer.Add(l);
    throw;
  }
  EnviarImpressao();
}

void TVozuSATExtratoESCPOS::VerificarPosPrinter() {
  if (fPosPrinter == nullptr) throw vero::rtl::Exception("Componente PosPrinter não associado");
  fPosPrinter->Ativar();
}

void TVozuSATExtratoESCPOS::EnviarImpressao() { fPosPrinter->Imprimir("", false, true, true, NumCopias()); }

// ---- routines every block uses ----

bool TVozuSATExtratoESCPOS::Suporta(const std::string& ATag) const {
  return fPosPrinter->TagsNaoSuportadas().IndexOf(ATag) < 0;
}

bool TVozuSATExtratoESCPOS::QRCodeAoLado() const {
  return ImprimeQRCode && ImprimeQRCodeLateral && Suporta("<mp>");
}

bool TVozuSATExtratoESCPOS::LogoAoLado() const {
  return !fPosPrinter->ConfigLogo().IgnorarLogo && ImprimeLogoLateral && Suporta("<mp>");
}

int TVozuSATExtratoESCPOS::ColunasN() const { return fPosPrinter->ColunasFonteNormal(); }
int TVozuSATExtratoESCPOS::ColunasC() const { return fPosPrinter->ColunasFonteCondensada(); }
int TVozuSATExtratoESCPOS::ColunasE() const { return fPosPrinter->ColunasFonteExpandida(); }

void TVozuSATExtratoESCPOS::Adicionar(const std::string& ALinha) { fPosPrinter->Buffer().Add(ALinha); }

std::string TVozuSATExtratoESCPOS::MontarEndereco() const {
  const TenderEmit& e = CFe()->Emit.EnderEmit;
  std::string s = Trim(e.xLgr);
  if (!Trim(e.nro).empty()) s += ", " + Trim(e.nro);
  s += " ";
  if (!Trim(e.xCpl).empty()) s += Trim(e.xCpl) + " ";
  if (!Trim(e.xBairro).empty()) s += Trim(e.xBairro) + " ";
  s += Trim(e.xMun) + "-" + cnv::CUFtoUF(CFe()->ide.cUF) + " " + vero::foundation::FormatarCEP(e.CEP);
  return s;
}

std::string TVozuSATExtratoESCPOS::MontarTagQRCode(const std::string& AQRCode) const {
  return "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>" + AQRCode + "</qrcode>";
}

// ---- generators ----

void TVozuSATExtratoESCPOS::GerarCabecalho(bool Cancelamento) {
  const TCFe& cfe = *CFe();
  const int C = ColunasC();
  if (LogoAoLado()) {
    const int K = MetadeC(C);
    std::string T;
    if (!Trim(cfe.Emit.xFant).empty()) T = cfe.Emit.xFant + CRLF;
    T += cfe.Emit.xNome + CRLF + MontarEndereco();
    T = QuebraLinhas(T, K);
    T = Negrito(T, !Trim(cfe.Emit.xFant).empty() ? cfe.Emit.xFant : cfe.Emit.xNome);
    const int n = static_cast<int>(Linhas(T).size());
    const int H = std::max(fPosPrinter->AlturaDeLinhas(n), 230);
    Adicionar("</zera><mp>" + fPosPrinter->ConfigurarRegiaoModoPagina(0, 0, H, 290) +
              (AjusteDeAlturaLogoLateral && n > 1 ? std::string(std::size_t(n - 1), '\n') : std::string()) +
              "</logo>");
    Adicionar(fPosPrinter->ConfigurarRegiaoModoPagina(290, 0, H, 325) + "</ae><c>" + T + "</mp>");
  } else {
    Adicionar("</zera></ce></logo>");
    Adicionar("<n>" + cfe.Emit.xFant + "</n>");
    Adicionar("<c>" + cfe.Emit.xNome);
    Adicionar(QuebraLinhas(MontarEndereco(), C));
  }

  std::string documentos = "</ce><c>CNPJ:" + vero::foundation::FormatarCNPJ(cfe.Emit.CNPJ) + " IE:" + Trim(cfe.Emit.IE);
  if (!cfe.Emit.IM.empty() && cfe.Emit.IM != "0") documentos += " IM:" + Trim(cfe.Emit.IM);
  Adicionar(documentos);

  std::string numero = "000000";
  if (!Homologacao(cfe))
    numero = vero::foundation::IntToStrZero(Cancelamento ? CFeCanc()->ide.nCFe : cfe.ide.nCFe, 6);
  Adicionar("</ce><c><n>EXTRATO No. <e>" + numero + "</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>");

  if (Cancelamento) {
    Adicionar("</ce></fn><n>CANCELAMENTO</n>");
    Adicionar("<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>");
  }

  if (Homologacao(cfe)) {
    Adicionar("</ce></fn>");
    Adicionar(" = T E S T E =");
    Adicionar(" ");
    for (int i = 0; i < 3; ++i) Adicionar(std::string(std::size_t(std::max(ColunasN(), 0)), '>'));
    Adicionar(" ");
  }

  // With the QR code beside the texts the consumer goes there instead.
  if (!QRCodeAoLado()) {
    bool adicionou = false;
    const std::string documento = Trim(cfe.Dest.CNPJCPF);
    if (ImprimeCPFNaoInformado || !documento.empty()) {
      Adicionar("</ae><c></linha_simples>");
      Adicionar("CPF/CNPJ do Consumidor: " + (documento.empty() ? std::string("CONSUMIDOR NÃO IDENTIFICADO")
                                                                : vero::foundation::FormatarCNPJouCPF(cfe.Dest.CNPJCPF)));
      adicionou = true;
    }
    if (!Trim(cfe.Dest.xNome).empty()) {
      Adicionar("Razão Social/Nome: " + cfe.Dest.xNome);
      adicionou = true;
    }
    if (adicionou && !Cancelamento) Adicionar("</linha_simples>");
  }
}

void TVozuSATExtratoESCPOS::GerarItens() {
  const TCFe& cfe = *CFe();
  const int C = ColunasC();
  Adicionar("</ae><c>" + PadSpace("#|COD|DESC|QTD|UN|VL UN R$|(VL TR R$)*|VL ITEM R$", C, "|"));
  Adicionar("</linha_simples>");

  const int total = cfe.Det.Count();
  for (int i = 0; i < total; ++i) {
    const TDetCollectionItem& det = cfe.Det.Item(i);
    const TProd& prod = det.Prod;
    const std::string numero = vero::foundation::IntToStrZero(det.nItem, 3);
    const std::string codigo =
        ImprimeCodigoEan && !Trim(prod.cEAN).empty() ? Trim(prod.cEAN) : Trim(prod.cProd);
    const std::string descricao = Trim(prod.xProd);
    double inteira = 0;
    const std::string quantidade = std::modf(prod.qCom, &inteira) != 0
                                       ? FormatFloatBr(prod.qCom, CasasDecimais().MaskqCom())
                                       : std::to_string(static_cast<int64_t>(inteira));
    const std::string unidade = Trim(prod.uCom);
    const std::string valorUnitario =
        FormatFloatBr(prod.vUnCom, prod.Combustivel ? ",0.000" : CasasDecimais().MaskvUnCom().c_str());
    const std::string tributos =
        det.Imposto.vItem12741 > Money() ? " (" + Valor(det.Imposto.vItem12741) + ") " : std::string(" ");
    const std::string totalItem = Valor(prod.vProd);

    if (ImprimeEmUmaLinha) {
      const std::string linha = numero + " " + codigo + " [DesProd] " + quantidade + " " + unidade + " X " +
                                valorUnitario + tributos + totalItem;
      const int w = std::max(C - LengthNativeString(linha) + 9, 0);
      const std::string desc = vero::foundation::PadRight(vero::foundation::LeftStrNativeString(descricao, w), w);
      Adicionar("</ae><c>" + vero::rtl::StringReplace(linha, "[DesProd]", desc, vero::rtl::ReplaceFlag::None));
    } else {
      Adicionar("</ae><c>" + numero + " " + codigo + " " + descricao);
      std::string segunda;
      if (C < 48)
        segunda = quantidade + "|" + unidade + " X " + valorUnitario + "|" + tributos + totalItem;
      else
        segunda = vero::foundation::PadRight(quantidade, 15) + " " + vero::foundation::PadRight(unidade, 6) + " X " +
                  vero::foundation::PadRight(valorUnitario, 13) + "|" + tributos + totalItem;
      Adicionar("</ae><c>" + PadSpace(segunda, C, "|"));
    }

    bool extras = false;
    if (ImprimeDescAcrescItem) {
      for (const TLinhaExtraItem& e : kLinhasExtraItem) {
        const Money& v = prod.*(e.Campo);
        if (v > Money()) {
          Adicionar("</ae><c>" + PadSpace(std::string(e.Texto) + Valor(v, e.Mascara), C, "|"));
          extras = true;
        }
      }
    }
    const TISSQN& issqn = det.Imposto.ISSQN;
    if (issqn.vDeducISSQN > Money()) {
      Adicionar("</ae><c>" + PadSpace("dedução para ISSQN|" + Valor(issqn.vDeducISSQN, "-,0.00"), C, "|"));
      Adicionar("</ae><c>" + PadSpace("base de cálculo ISSQN|" + Valor(issqn.vBC), C, "|"));
      extras = true;
    }
    if (extras && i < total - 1) Adicionar(" ");
  }
}

void TVozuSATExtratoESCPOS::GerarTotais(bool Resumido) {
  const TCFe& cfe = *CFe();
  if (Resumido) {
    Adicionar("</ae></fn><n>TOTAL R$</n> " + Valor(cfe.Total.vCFe));
    return;
  }
  const int C = ColunasC();
  const TICMSTot& icms = cfe.Total.ICMSTot;
  const TDescAcrEntr& subtotal = cfe.Total.DescAcrEntr;
  const Money d = icms.vOutro - icms.vDesc;
  const Money zero;
  Adicionar("</ae><c> ");
  if (d != zero || subtotal.vDescSubtot != zero || subtotal.vAcresSubtot != zero)
    Adicionar(PadSpace("Total Bruto de Itens|" + Valor(icms.vProd), C, "|"));
  if (d != zero)
    Adicionar(PadSpace("Total de descontos/acréscimos sobre item|" +
                           Valor(d < zero ? zero - d : d, d < zero ? "-,0.00" : "+,0.00"),
                       C, "|"));
  if (subtotal.vDescSubtot > zero)
    Adicionar(PadSpace("Desconto sobre subtotal|" + Valor(subtotal.vDescSubtot, "-,0.00"), C, "|"));
  if (subtotal.vAcresSubtot > zero)
    Adicionar(PadSpace("Acréscimo sobre subtotal|" + Valor(subtotal.vAcresSubtot, "+,0.00"), C, "|"));
  Adicionar("</ae></fn><e>" + PadSpace("TOTAL R$|" + Valor(cfe.Total.vCFe), ColunasE(), "|") + "</e>");
}

void TVozuSATExtratoESCPOS::GerarPagamentos() {
  const TCFe& cfe = *CFe();
  const int N = ColunasN();
  Adicionar("</ae></fn> ");
  for (const TMPCollectionItem* mp : cfe.Pagto)
    Adicionar(PadSpace(cnv::CodigoMPToDescStr(mp->cMP) + "|" + Valor(mp->vMP), N, "|"));
  if (cfe.Pagto.vTroco > Money()) Adicionar(PadSpace("Troco R$|" + Valor(cfe.Pagto.vTroco), N, "|"));
}

// The block opens for the observations of infAdic or for Simples
// Nacional; the lines printed are those of the document-level list.
void TVozuSATExtratoESCPOS::GerarObservacoesFisco() {
  const TCFe& cfe = *CFe();
  const bool simples = cfe.Emit.cRegTrib == cnv::TvknRegTrib::RTSimplesNacional;
  if (cfe.InfAdic.obsFisco.Count() > 0 || simples) Adicionar("</ae><c> ");
  if (simples) Adicionar("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
  for (const TobsFiscoCollectionItem* obs : cfe.obsFisco) Adicionar(obs->xCampo + "-" + obs->xTexto);
}

void TVozuSATExtratoESCPOS::GerarEnderecoEntrega() {
  const TEntrega& e = CFe()->Entrega;
  if (Trim(e.xLgr).empty() && Trim(e.nro).empty() && Trim(e.xCpl).empty() && Trim(e.xBairro).empty() &&
      Trim(e.xMun).empty())
    return;
  std::string texto = "ENDEREÇO DE ENTREGA: " + Trim(e.xLgr) + " ";
  if (!Trim(e.nro).empty()) texto += ", " + Trim(e.nro);
  texto += " ";
  if (!Trim(e.xCpl).empty()) texto += Trim(e.xCpl) + " ";
  if (!Trim(e.xBairro).empty()) texto += Trim(e.xBairro) + " ";
  texto += Trim(e.xMun) + "-" + e.UF;
  texto = Negrito(QuebraLinhas(texto, ColunasC()), "ENDEREÇO DE ENTREGA:");
  Adicionar("</ae><c> ");
  Adicionar(texto);
}

void TVozuSATExtratoESCPOS::GerarObservacoesContribuinte(bool Resumido) {
  const TCFe& cfe = *CFe();
  const int C = ColunasC();
  const std::string infCpl = Trim(cfe.InfAdic.infCpl);
  const bool tributos = ImprimeMsgOlhoNoImposto && cfe.Total.vCFeLei12741 > Money();
  if (infCpl.empty() && !tributos) return;
  Adicionar("</ae></fn> ");
  Adicionar("OBSERVAÇÕES DO CONTRIBUINTE");
  if (!infCpl.empty())
    Adicionar("<c>" + QuebraLinhas(vero::rtl::StringReplace(infCpl, ";", CRLF, vero::rtl::rfReplaceAll), C));
  if (!QRCodeAoLado() && !Resumido) Adicionar("<c>*Valor aproximado dos tributos do item");
  if (tributos) {
    Adicionar("<c>" + PadSpace("Valor aproximado dos tributos deste cupom R$|<n>" + Valor(cfe.Total.vCFeLei12741) +
                                   "</n>",
                               C, "|"));
    Adicionar("(conforme Lei Fed. 12.741/2012)");
  }
}

void TVozuSATExtratoESCPOS::GerarChave(const std::string& AID, bool APermiteMetades) {
  const int C = ColunasC();
  std::string chave = FormatarChaveAcesso(AID);
  if (LengthNativeString(chave) > C) chave = vero::foundation::OnlyNumber(chave);
  if (APermiteMetades && LengthNativeString(chave) > C) {
    Adicionar(AID.substr(0, 22));
    Adicionar(AID.size() > 22 ? AID.substr(22, 22) : std::string());
    return;
  }
  Adicionar("</ce><c>" + chave);
}

void TVozuSATExtratoESCPOS::GerarCodigoBarras(const std::string& AID, bool AUmaLinha) {
  const std::string tag = Suporta("<code128c>") ? "code128c" : "code128";
  auto barras = [&](const std::string& ATexto) { Adicionar("<" + tag + ">" + ATexto + "</" + tag + ">"); };
  if (AUmaLinha) {
    barras(AID);
  } else {
    barras(AID.substr(0, 22));
    barras(AID.size() > 22 ? AID.substr(22, 22) : std::string());
  }
}

void TVozuSATExtratoESCPOS::GerarQRCodeLateral(const std::string& AQRCode, const std::string& ATexto) {
  const std::vector<std::string> linhas = Linhas(ATexto);
  const int n = static_cast<int>(linhas.size());
  const int M = fPosPrinter->ModulosQRCode(AQRCode);
  const int H = std::max(M, fPosPrinter->AlturaDeLinhas(n));
  int X = 290 - static_cast<int>(std::trunc(M * 0.5));
  if (X < 1) X = 0;
  const int L = static_cast<int>(std::trunc(X * 0.5));
  Adicionar("<mp>" + fPosPrinter->ConfigurarRegiaoModoPagina(L, 0, H, 290 - L) + MontarTagQRCode(AQRCode));
  std::string texto;
  for (const std::string& l : linhas) texto += l + CRLF;
  Adicionar(fPosPrinter->ConfigurarRegiaoModoPagina(290, 0, H, 325) + "</ce><c>" + texto + "</mp>");
}

void TVozuSATExtratoESCPOS::GerarRodape(bool Cancelamento) {
  const TCFe& cfe = *CFe();
  const int C = ColunasC();
  const int N = ColunasN();
  const bool aoLado = QRCodeAoLado();
  if (!aoLado) {
    if (!Cancelamento) Adicionar("</fn></linha_simples>");
    Adicionar("</ce></fn>SAT No. <n>" + NumeroSerie(cfe.ide.nserieSAT) + "</n>");
    Adicionar(DataHora(cfe.ide.DataHora));
  } else {
    Adicionar(" ");
  }

  const std::string& id = cfe.infCFe.ID;
  GerarChave(id, true);
  const bool umaLinha = ImprimeChaveEmUmaLinha == TAutoSimNao::rSim ||
                        (ImprimeChaveEmUmaLinha == TAutoSimNao::rAuto && Suporta("<code128c>") &&
                         static_cast<int>(id.size()) <= N - 2);
  GerarCodigoBarras(id, umaLinha);

  if (!ImprimeQRCode) return;
  const std::string qrcode = CalcularConteudoQRCode(id, cfe.ide.DataHora, cfe.Total.vCFe.ToDouble(),
                                                    cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE);
  if (!aoLado) {
    Adicionar(MontarTagQRCode(qrcode));
    if (!Cancelamento && !MsgAppQRCode.empty()) Adicionar("</ce><c>" + QuebraLinhas(MsgAppQRCode, C));
    return;
  }
  const std::string documento = Trim(cfe.Dest.CNPJCPF);
  std::string nome = Trim(cfe.Dest.xNome);
  if (nome.empty() && ImprimeCPFNaoInformado && cfe.Dest.CNPJCPF.empty()) nome = "NÃO IDENTIFICADO";
  std::string T;
  if (!documento.empty() || !nome.empty())
    T = "Consumidor: " + vero::foundation::FormatarCNPJouCPF(cfe.Dest.CNPJCPF) +
        (!documento.empty() && !nome.empty() ? " - " : "") + nome + CRLF;
  T += "No.Série do SAT:" + NumeroSerie(cfe.ide.nserieSAT) + CRLF + DataHora(cfe.ide.DataHora) + CRLF;
  if (!MsgAppQRCode.empty()) T += CRLF + MsgAppQRCode + CRLF;
  if (!Cancelamento && ImprimeMsgOlhoNoImposto) T += CRLF + "*Valor aproximado dos tributos do item";
  T = Negrito(Negrito(QuebraLinhas(T, MetadeC(C)), "Consumidor:"), "No.Série do SAT:");
  GerarQRCodeLateral(qrcode, T);
}

void TVozuSATExtratoESCPOS::GerarRodapeCancelamento() {
  const TCFeCanc& canc = *CFeCanc();
  const int C = ColunasC();
  const bool aoLado = QRCodeAoLado();
  Adicionar("</fn></linha_simples>");
  Adicionar("</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>");
  if (!aoLado) {
    Adicionar("SAT No. <n>" + NumeroSerie(canc.ide.nserieSAT) + "</n>");
    Adicionar(DataHora(canc.ide.DataHora));
  }
  const std::string& id = canc.infCFe.ID;
  std::string chave = FormatarChaveAcesso(id);
  if (LengthNativeString(chave) > C) chave = vero::foundation::OnlyNumber(chave);
  Adicionar("<c>" + chave);
  GerarCodigoBarras(id, ImprimeChaveEmUmaLinha == TAutoSimNao::rSim ||
                            (ImprimeChaveEmUmaLinha == TAutoSimNao::rAuto && Suporta("<code128c>")));

  if (!ImprimeQRCode) return;
  const std::string qrcode = CalcularConteudoQRCode(id, canc.ide.DataHora, canc.Total.vCFe.ToDouble(),
                                                    canc.Dest.CNPJCPF, canc.ide.assinaturaQRCODE);
  if (!aoLado) {
    Adicionar(MontarTagQRCode(qrcode));
    if (!MsgAppQRCode.empty()) Adicionar("</ce><c>" + QuebraLinhas(MsgAppQRCode, C));
    return;
  }
  std::string T = "No.Série do SAT:" + NumeroSerie(canc.ide.nserieSAT) + CRLF + DataHora(canc.ide.DataHora);
  T = Negrito(QuebraLinhas(T, MetadeC(C)), "No.Série do SAT:");
  GerarQRCodeLateral(qrcode, T);
}

void TVozuSATExtratoESCPOS::GerarFechamento() {
  if (!Sistema().empty() || !Site().empty()) {
    Adicionar("</linha_simples>");
    std::string texto = Trim(Sistema());
    if (!Site().empty()) texto += (texto.empty() ? "" : " - ") + Site();
    Adicionar("</ce><c>" + QuebraLinhas(texto, ColunasC()));
  }
  Adicionar(fPosPrinter->CortaPapel() ? "</corte>" : "</pular_linhas>");
  Adicionar("</reset>");
}

}  // namespace vero::documents::sat
