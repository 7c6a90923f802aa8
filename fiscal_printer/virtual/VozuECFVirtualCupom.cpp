#include "fiscal_printer/virtual/VozuECFVirtualCupom.h"

#include <cmath>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/virtual/VozuECFVirtualClass.h"
#include "fiscal_printer/virtual/VozuECFVirtualTexto.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace virtual_;
using vero::foundation::Poem_Zeros;

namespace {

constexpr int kMaxItens = 999;
constexpr int kMaxPagamentos = 999;
const char* const kFim = "*FIM*";

std::string Num3(int32_t n) { return Poem_Zeros(n, 3); }
std::string Chave3(int n) { return ChaveINI(n, 3); }

[[noreturn]] void ForaDaFaixa(int32_t n) { throw EVozuECFErro("Item (" + Num3(n) + ") fora da Faixa."); }

double DeDezMilesimos(int64_t AValor) { return static_cast<double>(AValor) / 10000.0; }

}  // namespace

int64_t ParaDezMilesimos(double AValor) { return std::llround(ArredondarECF(AValor, 4) * 10000.0); }

void VerificaTextoCampo(const std::string& ATexto, const std::string& ANome) {
  if (ATexto.find_first_of("|\r\n") != std::string::npos)
    throw EVozuECFErro(ANome + " não pode conter \"|\" ou quebra de linha");
}

// ---------------------------------------------------------------- records

double TVozuECFVirtualClassItemCupom::TotalBruto() const { return fOwner->ArredondaValor(Qtd * ValorUnit); }

double TVozuECFVirtualClassItemCupom::TotalLiquido() const {
  const double bruto = TotalBruto();
  return DescAcres == 0 ? bruto : fOwner->ArredondaValor(bruto + DescAcres);
}

std::string TVozuECFVirtualClassItemCupom::GetAsString() const {
  return JuntaCampos({IntToStr(Sequencia), Codigo, Descricao, NumeroTexto(Qtd), NumeroTexto(ValorUnit),
                      NumeroTexto(DescAcres), Unidade, IntToStr(CodDepartamento), IntToStr(PosAliquota)});
}

void TVozuECFVirtualClassItemCupom::SetAsString(const std::string& AValue) {
  const auto c = CamposRegistro(AValue);
  if (c.size() < 9) return;
  // Every number is converted before anything is assigned.
  const int32_t seq = StrToInt(c[0]);
  const double qtd = TextoNumero(c[3]);
  const double unit = TextoNumero(c[4]);
  const double desc = TextoNumero(c[5]);
  const int32_t dep = StrToInt(c[7]);
  const int32_t pos = StrToInt(c[8]);
  Sequencia = seq;
  Codigo = c[1];
  Descricao = c[2];
  Qtd = qtd;
  ValorUnit = unit;
  DescAcres = desc;
  Unidade = c[6];
  CodDepartamento = dep;
  PosAliquota = pos;
}

std::string TVozuECFVirtualClassPagamentoCupom::GetAsString() const {
  return JuntaCampos({IntToStr(PosFPG), NumeroTexto(ValorPago), Observacao});
}

void TVozuECFVirtualClassPagamentoCupom::SetAsString(const std::string& AValue) {
  const auto c = CamposRegistro(AValue);
  if (c.size() < 3) return;
  const int32_t pos = StrToInt(c[0]);
  const double valor = TextoNumero(c[1]);
  PosFPG = pos;
  ValorPago = valor;
  Observacao = c[2];
}

std::string TVozuECFVirtualClassCNFCupom::GetAsString() const {
  return JuntaCampos({IntToStr(Sequencia), IntToStr(PosCNF), NumeroTexto(Valor), Observacao});
}

void TVozuECFVirtualClassCNFCupom::SetAsString(const std::string& AValue) {
  const auto c = CamposRegistro(AValue);
  if (c.size() < 4) return;
  const int32_t seq = StrToInt(c[0]);
  const int32_t pos = StrToInt(c[1]);
  const double valor = TextoNumero(c[2]);
  Sequencia = seq;
  PosCNF = pos;
  Valor = valor;
  Observacao = c[3];
}

std::string TVozuECFVirtualClassAliquotaCupom::GetAsString() const {
  return JuntaCampos(
      {IntToStr(PosAliquota), NumeroTexto(Aliquota), NumeroTexto(Total), NumeroTexto(DescAcres), std::string(1, Tipo)});
}

void TVozuECFVirtualClassAliquotaCupom::SetAsString(const std::string& AValue) {
  const auto c = CamposRegistro(AValue);
  if (c.size() < 4) return;
  const int32_t pos = StrToInt(c[0]);
  const double aliq = TextoNumero(c[1]);
  const double total = TextoNumero(c[2]);
  const double desc = TextoNumero(c[3]);
  PosAliquota = pos;
  Aliquota = aliq;
  Total = total;
  DescAcres = desc;
  Tipo = (c.size() > 4 && !c[4].empty() && (c[4][0] == 'S' || c[4][0] == 'T')) ? c[4][0] : 'T';
}

// ---------------------------------------------------------------- lists

TVozuECFVirtualClassItemCupom* TVozuECFVirtualClassItensCupom::New() {
  auto* i = new TVozuECFVirtualClassItemCupom(fCupom);
  i->Sequencia = Count() + 1;
  Add(i);
  return i;
}

TVozuECFVirtualClassPagamentoCupom* TVozuECFVirtualClassPagamentosCupom::New() {
  auto* p = new TVozuECFVirtualClassPagamentoCupom();
  Add(p);
  return p;
}

TVozuECFVirtualClassCNFCupom* TVozuECFVirtualClassCNFsCupom::New() {
  auto* c = new TVozuECFVirtualClassCNFCupom();
  c->Sequencia = Count() + 1;
  Add(c);
  return c;
}

TVozuECFVirtualClassAliquotaCupom* TVozuECFVirtualClassAliquotasCupom::New() {
  auto* a = new TVozuECFVirtualClassAliquotaCupom();
  Add(a);
  return a;
}

TVozuECFVirtualClassAliquotaCupom* TVozuECFVirtualClassAliquotasCupom::AchaPosAliquota(int32_t APosAliquota) const {
  for (auto* a : *this)
    if (a->PosAliquota == APosAliquota) return a;
  return nullptr;
}

// ---------------------------------------------------------------- coupon

TVozuECFVirtualClassCupom::TVozuECFVirtualClassCupom(TVozuECFVirtualClass* AOwner) : fOwner(AOwner), fItens(this) {
  Limpar();
}

double TVozuECFVirtualClassCupom::ArredondaValor(double AValor) const { return fOwner->ArredondaValor(AValor); }

void TVozuECFVirtualClassCupom::Limpar() {
  fAliquotas.Clear();
  fItens.Clear();
  fPagamentos.Clear();
  fCNF.Clear();
  fTotalPago = fSubtotal = fSubTotalISSQN = fDescontoAcrescimo = fDescontoAcrescimoISSQN = 0;
  ChaveCupom.clear();
}

void TVozuECFVirtualClassCupom::SomaSubtotalPorTipo(char ATipo, int64_t AValor) {
  if (ATipo == 'S')
    fSubTotalISSQN += AValor;
  else
    fSubtotal += AValor;
}

void TVozuECFVirtualClassCupom::VerificaFaixaItem(int32_t NumItem) const {
  if (NumItem <= 0 || NumItem > fItens.Count()) ForaDaFaixa(NumItem);
}

TVozuECFVirtualClassItemCupom* TVozuECFVirtualClassCupom::AdicionaItem(const std::string& Codigo,
                                                                      const std::string& Descricao, double Qtd,
                                                                      double ValorUnit, double DescAcres,
                                                                      const TVozuECFAliquota& Aliquota,
                                                                      const std::string& Unidade,
                                                                      int32_t CodDepartamento) {
  if (fCNF.Count() > 0) throw EVozuECFErro("Cupom Não Fiscal já iniciado");
  if (fItens.Count() >= kMaxItens) throw EVozuECFErro("Máximo de Itens já atingido (999)");
  auto* item = fItens.New();
  item->Codigo = Codigo;
  item->Descricao = Descricao;
  item->Qtd = Qtd;
  item->ValorUnit = ValorUnit;
  item->DescAcres = DescAcres;
  item->Unidade = Unidade;
  item->CodDepartamento = CodDepartamento;
  item->PosAliquota = Aliquota.Sequencia - 1;
  const int64_t total = ParaDezMilesimos(item->TotalLiquido());
  SomaSubtotalPorTipo(Aliquota.Tipo(), total);
  SomaAliquota(Aliquota, total);
  return item;
}

void TVozuECFVirtualClassCupom::SomaAliquota(const TVozuECFAliquota& Aliquota, int64_t Valor) {
  const int32_t pos = Aliquota.Sequencia - 1;
  TVozuECFVirtualClassAliquotaCupom* a = fAliquotas.AchaPosAliquota(pos);
  if (!a) {
    a = fAliquotas.New();
    a->PosAliquota = pos;
    a->Aliquota = Aliquota.Aliquota;
    a->Tipo = Aliquota.Tipo();
  }
  a->Total = DeDezMilesimos(Valor + ParaDezMilesimos(a->Total));
}

void TVozuECFVirtualClassCupom::SubtraiAliquota(int32_t PosAliquota, int64_t Valor) {
  TVozuECFVirtualClassAliquotaCupom* a = fAliquotas.AchaPosAliquota(PosAliquota);
  if (!a) return;
  const int64_t resto = ParaDezMilesimos(a->Total) - Valor;
  a->Total = DeDezMilesimos(resto);
  if (resto <= 0) fAliquotas.Remove(a);
}

void TVozuECFVirtualClassCupom::AplicaDescontoAcrescimoItem(int32_t NumItem, double Valor) {
  VerificaFaixaItem(NumItem);
  auto* item = fItens[NumItem - 1];
  if (item->DescAcres != 0)
    throw EVozuECFErro("Item (" + Num3(NumItem) + ") já recebeu Desconto ou Acrescimo.");
  item->DescAcres = ArredondaValor(Valor);
  if (auto* a = fAliquotas.AchaPosAliquota(item->PosAliquota)) {
    SomaSubtotalPorTipo(a->Tipo, ParaDezMilesimos(item->DescAcres));
    a->Total = a->Total + item->DescAcres;
  }
}

void TVozuECFVirtualClassCupom::RemoveDescontoAcrescimoItem(int32_t NumItem) {
  VerificaFaixaItem(NumItem);
  auto* item = fItens[NumItem - 1];
  if (item->DescAcres == 0)
    throw EVozuECFErro("Item (" + Num3(NumItem) + ") não possui Desconto ou Acrescimo.");
  if (auto* a = fAliquotas.AchaPosAliquota(item->PosAliquota)) {
    SomaSubtotalPorTipo(a->Tipo, -ParaDezMilesimos(item->DescAcres));
    a->Total = a->Total - item->DescAcres;
  }
}

void TVozuECFVirtualClassCupom::CancelaItem(int32_t NumItem) {
  VerificaFaixaItem(NumItem);
  auto* item = fItens[NumItem - 1];
  const int64_t total = ParaDezMilesimos(item->TotalLiquido());
  item->Qtd = 0;
  item->DescAcres = 0;
  if (auto* a = fAliquotas.AchaPosAliquota(item->PosAliquota)) SomaSubtotalPorTipo(a->Tipo, -total);
  SubtraiAliquota(item->PosAliquota, total);
}

void TVozuECFVirtualClassCupom::AplicaDescontoAcrescimoSubTotal(int64_t Valor) {
  using vero::foundation::CompararComTolerancia;
  using vero::foundation::TruncarDecimais;
  const double a = DeDezMilesimos(DescontoAcrescimoGeral());
  const double g = DeDezMilesimos(Valor);
  if (CompararComTolerancia(a, g, 0) == 0) return;
  if (a != 0) throw EVozuECFErro("Desconto/Acrescimo de SubTotal já foi informado");
  if (g == 0 || fAliquotas.Count() == 0) return;

  const double pct = TruncarDecimais(g / DeDezMilesimos(SubTotalGeral()) * 100, 2);
  double soma = 0;
  for (auto* al : fAliquotas) {
    al->DescAcres = TruncarDecimais(pct / 100 * al->Total, 2);
    soma += al->DescAcres;
    const int64_t parte = ParaDezMilesimos(al->DescAcres);
    if (al->Tipo == 'S') {
      fDescontoAcrescimoISSQN += parte;
      fSubTotalISSQN += parte;
    } else {
      fDescontoAcrescimo += parte;
      fSubtotal += parte;
    }
  }

  // The cents the shares could not take go to the largest rate.
  const int64_t resto = Valor - ParaDezMilesimos(soma);
  if (resto == 0) return;
  TVozuECFVirtualClassAliquotaCupom* escolhida = nullptr;
  double maiorTotal = 0;
  double maiorAliquota = 0;
  for (auto* al : fAliquotas) {
    if (al->Total > maiorTotal || (al->Total == maiorTotal && al->Aliquota > maiorAliquota)) {
      escolhida = al;
      maiorTotal = al->Total;
      maiorAliquota = al->Aliquota;
    }
  }
  if (!escolhida) escolhida = fAliquotas.First();
  escolhida->DescAcres = DeDezMilesimos(ParaDezMilesimos(escolhida->DescAcres) + resto);
  if (escolhida->Tipo == 'S') {
    fDescontoAcrescimoISSQN += resto;
    fSubTotalISSQN += resto;
  } else {
    fDescontoAcrescimo += resto;
    fSubtotal += resto;
  }
}

TVozuECFVirtualClassPagamentoCupom* TVozuECFVirtualClassCupom::AdicionaPagamento(double Valor,
                                                                                const std::string& Observacao,
                                                                                int32_t PosFPG) {
  if (fPagamentos.Count() >= kMaxPagamentos) throw EVozuECFErro("Máximo de Pagamentos já atingido (999)");
  const double valor = ArredondaValor(Valor);
  auto* p = fPagamentos.New();
  p->PosFPG = PosFPG;
  p->ValorPago = std::fabs(valor);
  p->Observacao = Observacao;
  if (valor > 0) fTotalPago += ParaDezMilesimos(valor);
  return p;
}

TVozuECFVirtualClassCNFCupom* TVozuECFVirtualClassCupom::AdicionaCNF(int64_t Valor, const std::string& Observacao,
                                                                    int32_t PosCNF) {
  if (fItens.Count() > 0) throw EVozuECFErro("Cupom de venda já iniciado");
  auto* c = fCNF.New();
  c->PosCNF = PosCNF;
  c->Valor = ArredondaValor(DeDezMilesimos(Valor));
  c->Observacao = Observacao;
  fSubtotal += ParaDezMilesimos(c->Valor);
  return c;
}

void TVozuECFVirtualClassCupom::CancelaCNF(int32_t NumItem) {
  if (NumItem < 1 || NumItem > fCNF.Count()) ForaDaFaixa(NumItem);
  auto* c = fCNF[NumItem - 1];
  fSubtotal -= ParaDezMilesimos(c->Valor);
  c->Valor = 0;
}

// ---------------------------------------------------------------- memory file

void TVozuECFVirtualClassCupom::GravarINI(TCustomIniFile& AIni) const {
  // The host's key is a value of its own line; a line break would forge keys.
  if (ChaveCupom.find_first_of("\r\n") != std::string::npos)
    throw EVozuECFErro("ChaveCupom não pode conter quebra de linha");
  AIni.WriteString("Variaveis", "ChaveCupom", ChaveCupom);
  AIni.WriteString("Cupom", "DescontoAcrescimo", NumeroTexto(DeDezMilesimos(fDescontoAcrescimo)));
  AIni.WriteString("Cupom", "DescontoAcrescimoISSQN", NumeroTexto(DeDezMilesimos(fDescontoAcrescimoISSQN)));
  AIni.WriteString("Cupom", "Subtotal", NumeroTexto(DeDezMilesimos(fSubtotal)));
  AIni.WriteString("Cupom", "SubTotalISSQN", NumeroTexto(DeDezMilesimos(fSubTotalISSQN)));
  AIni.WriteString("Cupom", "TotalPago", NumeroTexto(DeDezMilesimos(fTotalPago)));
  for (int i = 0; i < fItens.Count(); ++i) AIni.WriteString("Cupom_Items", Chave3(i), fItens[i]->GetAsString());
  for (int i = 0; i < fPagamentos.Count(); ++i)
    AIni.WriteString("Cupom_Pagamentos", Chave3(i), fPagamentos[i]->GetAsString());
  for (int i = 0; i < fCNF.Count(); ++i)
    AIni.WriteString("Cupom_Comprovantes_Nao_Fiscais", ChaveINI(i, 2), fCNF[i]->GetAsString());
  for (int i = 0; i < fAliquotas.Count(); ++i)
    AIni.WriteString("Cupom_Aliquotas", ChaveINI(i, 2), fAliquotas[i]->GetAsString());
}

void TVozuECFVirtualClassCupom::LerINI(const TCustomIniFile& AIni) {
  auto lerValor = [&](const char* AChave) {
    double v = 0;
    return TentaTextoNumero(AIni.ReadString("Cupom", AChave, "0"), v) ? v : 0.0;
  };
  // Every section is read to its end: the keys keep counting past their
  // width ("99", "100"), so nothing the coupon wrote is left behind.
  auto lerSecao = [&](const char* ASecao, int ALargura, auto AFazer) {
    for (int i = 0;; ++i) {
      const std::string v = AIni.ReadString(ASecao, ChaveINI(i, ALargura), kFim);
      if (v == kFim) break;
      AFazer(v);
    }
  };

  Limpar();
  ChaveCupom = AIni.ReadString("Variaveis", "ChaveCupom", "");
  fDescontoAcrescimo = ParaDezMilesimos(lerValor("DescontoAcrescimo"));
  fDescontoAcrescimoISSQN = ParaDezMilesimos(lerValor("DescontoAcrescimoISSQN"));

  lerSecao("Cupom_Aliquotas", 2, [&](const std::string& v) { fAliquotas.New()->SetAsString(v); });
  lerSecao("Cupom_Items", 3, [&](const std::string& v) {
    auto* item = fItens.New();
    item->SetAsString(v);
    if (item->Qtd > 0)
      if (auto* a = fAliquotas.AchaPosAliquota(item->PosAliquota))
        SomaSubtotalPorTipo(a->Tipo, ParaDezMilesimos(item->TotalLiquido()));
  });
  lerSecao("Cupom_Pagamentos", 3, [&](const std::string& v) {
    auto* p = fPagamentos.New();
    p->SetAsString(v);
    if (UpperCase(p->Observacao) != "TROCO" && p->ValorPago > 0) fTotalPago += ParaDezMilesimos(p->ValorPago);
  });
  lerSecao("Cupom_Comprovantes_Nao_Fiscais", 2, [&](const std::string& v) {
    auto* c = fCNF.New();
    c->SetAsString(v);
    fSubtotal += ParaDezMilesimos(c->Valor);
  });
  fSubtotal += fDescontoAcrescimo;
  fSubTotalISSQN += fDescontoAcrescimoISSQN;
}

}  // namespace vero::fiscal_printer
