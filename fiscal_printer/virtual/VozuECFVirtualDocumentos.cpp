// The software printer's documents: the sale coupon, readings, management
// reports, linked receipts and non-fiscal receipts. Each operation checks,
// then changes the coupon and the memory, calls its hook and writes the
// memory file.

#include <algorithm>
#include <cmath>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/virtual/VozuECFVirtualClass.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::Poem_Zeros;

namespace {

std::string Num3(int32_t n) { return Poem_Zeros(n, 3); }
double DeDezMilesimos(int64_t AValor) { return static_cast<double>(AValor) / 10000.0; }
double Arredonda2(double AValor) { return ArredondarECF(AValor, 2); }
std::string ComCRLF(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto) {
    if (c == '\n' && (r.empty() || r.back() != '\r')) r += '\r';
    r += c;
  }
  return r;
}

constexpr const char* kNaoVenda = "O Estado nao é \"VENDA\"";
constexpr const char* kNaoLivre = "O Estado não é \"LIVRE\"";

}  // namespace

void TVozuECFVirtualClass::AjustaTotal(double& ATotal, double AValor) {
  ATotal = std::max(0.0, Arredonda2(ATotal + AValor));
}

void TVozuECFVirtualClass::SomaPorTipo(char ATipo, double& ATotalICMS, double& ATotalISSQN, double AValor) {
  if (ATipo == 'S')
    ATotalISSQN = Arredonda2(ATotalISSQN + AValor);
  else
    ATotalICMS = Arredonda2(ATotalICMS + AValor);
}

void TVozuECFVirtualClass::EnviaConsumidorVirtual() { Consumidor().SetEnviado(true); }

void TVozuECFVirtualClass::VerificaPodeCancelarCupom(int32_t) {
  const TVozuECFEstado e = Estado();
  if (fCupom->Itens().Count() == 0 && fCupom->CNF().Count() == 0 && e != TVozuECFEstado::estVenda &&
      e != TVozuECFEstado::estNaoFiscal)
    throw EVozuECFErro("Último Documento não é Cupom");
}

void TVozuECFVirtualClass::VerificaItemVendido(int32_t& NumItem) {
  if (NumItem == 0) NumItem = fCupom->Itens().Count();
  if (fCupom->Itens().Count() == 0) throw EVozuECFErro("Nenhum Item foi vendido ainda");
  if (NumItem <= 0 || NumItem > fCupom->Itens().Count())
    throw EVozuECFErro("Item (" + Num3(NumItem) + ") " + "fora da Faixa.");
}

TVozuECFVirtualClassItemCupom* TVozuECFVirtualClass::ItemEmVenda(int32_t& NumItem) {
  if (Estado() != TVozuECFEstado::estVenda) throw EVozuECFErro(kNaoVenda);
  VerificaItemVendido(NumItem);
  return fCupom->Itens()[NumItem - 1];
}

// ---------------------------------------------------------------- day and document counters

void TVozuECFVirtualClass::AbreDia() {
  GravaLog("AbreDia");
  DiaMovimento = Agora();
  COOInicial = NumCupom;
}

void TVozuECFVirtualClass::AbreDocumento() {
  GravaLog("AbreDocumento");
  const TDateTime agora = Agora();
  if (agora < DiaMovimento)
    throw EVozuECFErro("Erro ! A Data: " + DateToStr(DiaMovimento) +
                       " do Movimento é maior do que a Data atual: " + DateToStr(agora));
  ++NumCupom;
  COOFinal = NumCupom;
  AbreDocumentoVirtual();
  GravaArqINI();
}

// ---------------------------------------------------------------- sale coupon

void TVozuECFVirtualClass::AbreCupom() {
  GravaLog(ComandoLOG);
  TestaPodeAbrirCupom();
  ComDesfazer([&] {
    fCupom->Limpar();
    SetEstadoECFVirtual(TVozuECFEstado::estVenda);
    ++NumCCF;
    EnviaConsumidorVirtual();
    AbreDocumento();
  });
}

void TVozuECFVirtualClass::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                     const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                                     double ValorDescontoAcrescimo, const std::string& Unidade,
                                     const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                     int32_t CodDepartamento) {
  GravaLog(ComandoLOG);
  if (Estado() != TVozuECFEstado::estVenda) throw EVozuECFErro("O Estado nao é \"VENDA\" Cupom não Aberto");
  if (Qtd <= 0 || ValorUnitario <= 0 || Descricao.empty() || Codigo.empty())
    throw EVozuECFErro("Erro. Parâmetros inválidos.");
  VerificaTextoCampo(Codigo, "Código");
  VerificaTextoCampo(Descricao, "Descrição");
  VerificaTextoCampo(Unidade, "Unidade");
  TVozuECFAliquota* aliquota = AchaICMSIndice(AliquotaECF);
  if (!aliquota) throw EVozuECFErro("Aliquota " + AliquotaECF + " Inválida");

  ComDesfazer([&] {
    auto* item = fCupom->AdicionaItem(Codigo, Descricao, Qtd, ValorUnitario, 0, *aliquota, Unidade, CodDepartamento);
    GrandeTotal = Arredonda2(GrandeTotal + item->TotalBruto());
    VendaBruta = Arredonda2(VendaBruta + item->TotalBruto());
    aliquota->Total = Arredonda2(aliquota->Total + item->TotalLiquido());
    VendeItemVirtual(*item);
    if (ValorDescontoAcrescimo > 0)
      DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
    else
      GravaArqINI();
  });
}

void TVozuECFVirtualClass::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo,
                                                         const std::string& DescontoAcrescimo,
                                                         const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  GravaLog(ComandoLOG);
  auto* item = ItemEmVenda(NumItem);
  if (item->DescAcres > 0) throw EVozuECFErro("Item (" + Num3(NumItem) + ") já recebeu Acréscimo.");
  if (item->DescAcres < 0) throw EVozuECFErro("Item (" + Num3(NumItem) + ") já recebeu Desconto.");

  const bool desconto = DescontoAcrescimo == "D";
  const std::string palavra = desconto ? "DESCONTO" : "ACRESCIMO";
  const bool percentual = TipoDescontoAcrescimo == "%";
  const double bruto = item->TotalBruto();
  double pct = 0;
  double valor = 0;
  if (percentual) {
    pct = ValorDescontoAcrescimo;
    valor = ArredondaValor(ValorDescontoAcrescimo / 100 * bruto);
  } else {
    pct = Arredonda2(ValorDescontoAcrescimo / bruto * 100);
    valor = ArredondaValor(ValorDescontoAcrescimo);
  }
  if (pct >= 100) throw EVozuECFErro(palavra + " maior do que 99,99%");
  if (desconto) valor = -valor;
  if (!percentual) pct = 0;

  ComDesfazer([&] {
    fCupom->AplicaDescontoAcrescimoItem(NumItem, valor);
    TVozuECFAliquota* aliquota = Aliquotas()[item->PosAliquota];
    if (desconto) {
      SomaPorTipo(aliquota->Tipo(), TotalDescontos, TotalDescontosISSQN, -valor);
    } else {
      SomaPorTipo(aliquota->Tipo(), TotalAcrescimos, TotalAcrescimosISSQN, valor);
      GrandeTotal = Arredonda2(GrandeTotal + valor);
      VendaBruta = Arredonda2(VendaBruta + valor);
    }
    AjustaTotal(aliquota->Total, valor);
    DescontoAcrescimoItemAnteriorVirtual(*item, pct);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  GravaLog(ComandoLOG);
  auto* item = ItemEmVenda(NumItem);
  if (item->DescAcres == 0) throw EVozuECFErro("Item (" + Num3(NumItem) + ") não possui Desconto ou Acréscimo.");

  ComDesfazer([&] {
    const double antigo = item->DescAcres;
    fCupom->RemoveDescontoAcrescimoItem(NumItem);
    item->DescAcres = 0;
    TVozuECFAliquota* aliquota = Aliquotas()[item->PosAliquota];
    if (antigo < 0) {
      // A discount taken back leaves the day's discounts: counting it
      // again would report a discount nobody got.
      SomaPorTipo(aliquota->Tipo(), TotalDescontos, TotalDescontosISSQN, antigo);
    } else {
      SomaPorTipo(aliquota->Tipo(), TotalAcrescimos, TotalAcrescimosISSQN, -antigo);
      GrandeTotal = Arredonda2(GrandeTotal - antigo);
      VendaBruta = Arredonda2(VendaBruta - antigo);
    }
    AjustaTotal(aliquota->Total, -antigo);
    CancelaDescontoAcrescimoItemVirtual(*item, TipoAcrescimoDesconto);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::CancelaItemVendido(int32_t NumItem) {
  GravaLog(ComandoLOG);
  auto* item = ItemEmVenda(NumItem);
  if (item->Qtd == 0) throw EVozuECFErro("Item (" + Num3(NumItem) + ") já foi cancelado.");

  ComDesfazer([&] {
    CancelaItemVendidoVirtual(NumItem);
    const double descAcres = item->DescAcres;
    const double liquido = item->TotalLiquido();
    const double cancelado = descAcres > 0 ? liquido : item->TotalBruto();
    TVozuECFAliquota* aliquota = Aliquotas()[item->PosAliquota];
    fCupom->CancelaItem(NumItem);
    SomaPorTipo(aliquota->Tipo(), CuponsCanceladosEmAbertoTotal, CuponsCanceladosEmAbertoTotalISSQN, cancelado);
    if (descAcres < 0)
      SomaPorTipo(aliquota->Tipo(), TotalDescontos, TotalDescontosISSQN, descAcres);
    else if (descAcres > 0)
      SomaPorTipo(aliquota->Tipo(), TotalAcrescimos, TotalAcrescimosISSQN, -descAcres);
    AjustaTotal(aliquota->Total, -liquido);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::SubtotalizaCupom(double DescontoAcrescimo, const std::string& MensagemRodape) {
  GravaLog(ComandoLOG);
  if (Estado() != TVozuECFEstado::estVenda && Estado() != TVozuECFEstado::estNaoFiscal)
    throw EVozuECFErro("O Estado nao é \"VENDA\" Cupom não Aberto");
  if (GetSubTotal() <= 0) throw EVozuECFErro("Nenhum Item foi vendido ainda");

  ComDesfazer([&] {
    const int64_t valor = ParaDezMilesimos(DescontoAcrescimo);
    fCupom->AplicaDescontoAcrescimoSubTotal(valor);
    SetEstadoECFVirtual(TVozuECFEstado::estPagamento);
    const double icms = DeDezMilesimos(fCupom->DescontoAcrescimo());
    const double issqn = DeDezMilesimos(fCupom->DescontoAcrescimoISSQN());
    if (DescontoAcrescimo < 0) {
      TotalDescontos = DeDezMilesimos(ParaDezMilesimos(TotalDescontos) - ParaDezMilesimos(icms));
      TotalDescontosISSQN = DeDezMilesimos(ParaDezMilesimos(TotalDescontosISSQN) - ParaDezMilesimos(issqn));
    } else {
      TotalAcrescimos = DeDezMilesimos(ParaDezMilesimos(TotalAcrescimos) + ParaDezMilesimos(icms));
      TotalAcrescimosISSQN = DeDezMilesimos(ParaDezMilesimos(TotalAcrescimosISSQN) + ParaDezMilesimos(issqn));
      // What the coupon took, not what was asked: a receipt without rate
      // summaries takes no surcharge, and the totals must not show one.
      const int64_t aplicado = fCupom->DescontoAcrescimoGeral();
      VendaBruta = DeDezMilesimos(ParaDezMilesimos(VendaBruta) + aplicado);
      GrandeTotal = DeDezMilesimos(ParaDezMilesimos(GrandeTotal) + aplicado);
    }
    if (fCupom->Aliquotas().Count() > 0) {
      for (auto* item : fCupom->Itens())
        if (item->PosAliquota >= 0 && item->PosAliquota < Aliquotas().Count())
          AjustaTotal(Aliquotas()[item->PosAliquota]->Total, -item->TotalLiquido());
      for (auto* resumo : fCupom->Aliquotas())
        if (resumo->PosAliquota >= 0 && resumo->PosAliquota < Aliquotas().Count())
          AjustaTotal(Aliquotas()[resumo->PosAliquota]->Total, resumo->TotalLiquido());
    }
    SubtotalizaCupomVirtual(MensagemRodape);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::EfetuaPagamento(const std::string& CodFormaPagto, double Valor,
                                           const std::string& Observacao, bool, int32_t) {
  GravaLog(ComandoLOG);
  if (Estado() != TVozuECFEstado::estPagamento) throw EVozuECFErro("O Estado nao é \"PAGAMENTO\"");
  if (GetTotalPago() >= GetSubTotal()) throw EVozuECFErro("Total pago já foi atingido Cupom deve ser encerrado");
  TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EVozuECFErro("Forma de Pagamento " + CodFormaPagto + " Inválida");
  if (StrToIntDef(fpg->Indice, 0) < 1)
    throw EVozuECFErro("Forma de Pagamento " + fpg->Indice + "-" + fpg->Descricao +
                       " não pode ser usada para Pagamentos");
  VerificaTextoCampo(Observacao, "Observação");

  ComDesfazer([&] {
    const int32_t pos = FormasPagamento().IndexOf(fpg);
    auto* pagto = fCupom->AdicionaPagamento(Valor, Observacao, pos);
    fpg->Total = Arredonda2(fpg->Total + pagto->ValorPago);
    if (fCupom->TotalPago() >= fCupom->SubTotalGeral()) {
      const double troco = Arredonda2(DeDezMilesimos(fCupom->TotalPago() - fCupom->SubTotalGeral()));
      if (troco > 0) {
        TVozuECFFormaPagamento* fpgTroco = FormasPagamento()[0];
        fpgTroco->Total = Arredonda2(fpgTroco->Total + troco);
        fCupom->AdicionaPagamento(-troco, "TROCO", 0);
      }
    }
    EfetuaPagamentoVirtual(*pagto);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::FechaCupom(const std::string& Observacao, int32_t IndiceBMP) {
  GravaLog(ComandoLOG);
  if (Estado() != TVozuECFEstado::estPagamento)
    throw EVozuECFErro("O Estado nao é \"PAGAMENTO\", não houve SubTotal");
  if (GetSubTotal() - GetTotalPago() > 0.001) throw EVozuECFErro("Total Pago é inferior ao Total do Cupom");

  ComDesfazer([&] {
    const std::string obs = ComCRLF(Observacao);
    EnviaConsumidorVirtual();
    FechaCupomVirtual(obs, IndiceBMP);
    SetEstadoECFVirtual(TVozuECFEstado::estLivre);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::CancelaCupom(int32_t NumCOOCancelar) {
  GravaLog(ComandoLOG);
  if (NumCOOCancelar == 0) NumCOOCancelar = NumCupom;
  if (QuandoCancelarCupom) {
    bool permite = true;
    QuandoCancelarCupom(NumCOOCancelar, *fCupom, permite);
    if (!permite) throw EVozuECFErro("Cancelamento não permitido pela aplicação");
  } else {
    VerificaPodeCancelarCupom(NumCOOCancelar);
  }

  ComDesfazer([&] {
    const bool ehCNF = fCupom->CNF().Count() > 0;
    const TVozuECFEstado e = Estado();
    bool aberto =
        e == TVozuECFEstado::estVenda || e == TVozuECFEstado::estPagamento || e == TVozuECFEstado::estNaoFiscal;
    if (!aberto) ++NumCupom;
    const int32_t cooAntes = NumCupom;
    CancelaCupomVirtual();
    if (NumCupom != cooAntes) aberto = false;

    int64_t cancelado = fCupom->Subtotal();
    int64_t canceladoISSQN = fCupom->SubTotalISSQN();
    const int64_t da = fCupom->DescontoAcrescimo();
    const int64_t daISSQN = fCupom->DescontoAcrescimoISSQN();
    if (da < 0 || daISSQN < 0) {
      cancelado -= da;
      canceladoISSQN -= daISSQN;
      TotalDescontos = DeDezMilesimos(ParaDezMilesimos(TotalDescontos) + da);
      TotalDescontosISSQN = DeDezMilesimos(ParaDezMilesimos(TotalDescontosISSQN) + daISSQN);
    } else if (da > 0 || daISSQN > 0) {
      TotalAcrescimos = DeDezMilesimos(ParaDezMilesimos(TotalAcrescimos) - da);
      TotalAcrescimosISSQN = DeDezMilesimos(ParaDezMilesimos(TotalAcrescimosISSQN) - daISSQN);
    }

    const bool temResumos = fCupom->Aliquotas().Count() > 0;
    for (auto* resumo : fCupom->Aliquotas())
      if (resumo->PosAliquota >= 0 && resumo->PosAliquota < Aliquotas().Count())
        AjustaTotal(Aliquotas()[resumo->PosAliquota]->Total, -resumo->TotalLiquido());
    for (auto* item : fCupom->Itens()) {
      if (item->Qtd <= 0) continue;
      if (item->PosAliquota < 0 || item->PosAliquota >= Aliquotas().Count()) continue;
      TVozuECFAliquota* aliquota = Aliquotas()[item->PosAliquota];
      if (!temResumos) AjustaTotal(aliquota->Total, -item->TotalLiquido());
      if (item->DescAcres < 0) {
        SomaPorTipo(aliquota->Tipo(), TotalDescontos, TotalDescontosISSQN, item->DescAcres);
        if (aliquota->Tipo() == 'S')
          canceladoISSQN -= ParaDezMilesimos(item->DescAcres);
        else
          cancelado -= ParaDezMilesimos(item->DescAcres);
      } else if (item->DescAcres > 0) {
        SomaPorTipo(aliquota->Tipo(), TotalAcrescimos, TotalAcrescimosISSQN, -item->DescAcres);
      }
    }

    const double valor = DeDezMilesimos(cancelado);
    const double valorISSQN = DeDezMilesimos(canceladoISSQN);
    if (ehCNF) {
      ++CNFCancelados;
      CNFCanceladosTotal = Arredonda2(CNFCanceladosTotal + valor + valorISSQN);
    } else if (aberto) {
      ++CuponsCanceladosEmAberto;
      CuponsCanceladosEmAbertoTotal = Arredonda2(CuponsCanceladosEmAbertoTotal + valor);
      CuponsCanceladosEmAbertoTotalISSQN = Arredonda2(CuponsCanceladosEmAbertoTotalISSQN + valorISSQN);
    } else {
      ++CuponsCancelados;
      CuponsCanceladosTotal = Arredonda2(CuponsCanceladosTotal + valor);
      CuponsCanceladosTotalISSQN = Arredonda2(CuponsCanceladosTotalISSQN + valorISSQN);
    }

    for (auto* p : fCupom->Pagamentos())
      if (p->PosFPG >= 0 && p->PosFPG < FormasPagamento().Count())
        AjustaTotal(FormasPagamento()[p->PosFPG]->Total, -p->ValorPago);
    for (auto* c : fCupom->CNF())
      if (c->PosCNF >= 0 && c->PosCNF < ComprovantesNaoFiscais().Count())
        AjustaTotal(ComprovantesNaoFiscais()[c->PosCNF]->Total, -c->Valor);

    fCupom->Limpar();
    SetEstadoECFVirtual(TVozuECFEstado::estLivre);
    GravaArqINI();
  });
}

// ---------------------------------------------------------------- readings and reports

void TVozuECFVirtualClass::LeituraX() {
  GravaLog(ComandoLOG);
  if (GetEstado() != TVozuECFEstado::estRequerX) TestaPodeAbrirCupom();
  ComDesfazer([&] {
    const TVozuECFEstado antes = Estado();
    fCupom->Limpar();
    ++LeiturasX;
    SetEstadoECFVirtual(TVozuECFEstado::estLivre);
    if (antes == TVozuECFEstado::estRequerZ || antes == TVozuECFEstado::estRequerX) AbreDia();
    LeituraXVirtual();
    AbreDocumento();
  });
}

void TVozuECFVirtualClass::ReducaoZ(TDateTime DataHora) {
  GravaLog(ComandoLOG);
  const TVozuECFEstado antes = GetEstado();
  if (antes == TVozuECFEstado::estBloqueada) throw EVozuECFErro("Dia já foi fechado. Redução Z já emitida");
  if (antes != TVozuECFEstado::estLivre && antes != TVozuECFEstado::estRequerZ)
    throw EVozuECFErro("O Estado não é \"LIVRE\" Cancele o último Documento");

  ComDesfazer([&] {
    fCupom->Limpar();
    ++ReducoesZ;
    ReducaoZVirtual(DataHora);
    if (antes == TVozuECFEstado::estRequerZ) {
      SetEstadoECFVirtual(TVozuECFEstado::estLivre);
      DiaMovimento = Agora();
    } else {
      SetEstadoECFVirtual(TVozuECFEstado::estBloqueada);
    }
    NumCER = 0;
    VendaBruta = TotalDescontos = TotalDescontosISSQN = TotalAcrescimos = TotalAcrescimosISSQN = 0;
    CNFCancelados = 0;
    CNFCanceladosTotal = 0;
    CuponsCancelados = 0;
    CuponsCanceladosTotal = CuponsCanceladosTotalISSQN = 0;
    CuponsCanceladosEmAberto = 0;
    CuponsCanceladosEmAbertoTotal = CuponsCanceladosEmAbertoTotalISSQN = 0;
    for (auto* a : Aliquotas()) a->Total = 0;
    for (auto* f : FormasPagamento()) f->Total = 0;
    for (auto* c : ComprovantesNaoFiscais()) {
      c->Total = 0;
      c->Contador = 0;
    }
    for (auto* r : RelatoriosGerenciais()) r->Contador = 0;
    AbreDia();
    AbreDocumento();
  });
}

void TVozuECFVirtualClass::AbreRelatorioGerencial(int32_t Indice) {
  GravaLog(ComandoLOG);
  const TVozuECFEstado e = GetEstado();
  if (e != TVozuECFEstado::estLivre && e != TVozuECFEstado::estRequerZ && e != TVozuECFEstado::estRequerX)
    throw EVozuECFErro(kNaoLivre);
  if (Indice < 1) Indice = 1;
  const std::string codigo = Poem_Zeros(Indice, 2);
  TVozuECFRelatorioGerencial* rg = AchaRGIndice(codigo);
  if (!rg) throw EVozuECFErro("Relatório Gerencial " + codigo + " Inválido");

  ComDesfazer([&] {
    ++NumGNF;
    ++NumGRG;
    ++NumCER;
    ++rg->Contador;
    fCupom->Limpar();
    SetEstadoECFVirtual(TVozuECFEstado::estRelatorio);
    AbreRelatorioGerencialVirtual(Indice);
    AbreDocumento();
  });
}

void TVozuECFVirtualClass::LinhaRelatorioGerencial(const std::string&, int32_t) { GravaLog(ComandoLOG); }

void TVozuECFVirtualClass::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFVirtualClass::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                              const std::string& CodComprovanteNaoFiscal, double Valor) {
  GravaLog(ComandoLOG);
  if (Trim(COO).empty()) throw EVozuECFErro("COO inválido");
  if (GetEstado() != TVozuECFEstado::estLivre) throw EVozuECFErro(kNaoLivre);
  if (fCupom->Pagamentos().Count() == 0) throw EVozuECFErro("Ultimo Documento não é Cupom");
  const std::string coo = Poem_Zeros(COO, 6);
  TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EVozuECFErro("Posição de Pagamento: " + CodFormaPagto + " inválida");
  if (!fpg->PermiteVinculado)
    throw EVozuECFErro("Forma de Pagamento: " + fpg->Indice + "-" + fpg->Descricao + " não permite Vinculado");
  bool usada = false;
  for (auto* p : fCupom->Pagamentos())
    if (p->PosFPG >= 0 && p->PosFPG < FormasPagamento().Count() &&
        FormasPagamento()[p->PosFPG]->Indice == fpg->Indice)
      usada = true;
  if (!usada)
    throw EVozuECFErro("Forma de Pagamento: " + fpg->Descricao + " não foi utilizada no Cupom anterior");

  ComDesfazer([&] {
    ++NumGNF;
    ++NumCDC;
    const double subtotal = GetSubTotal();
    SetEstadoECFVirtual(TVozuECFEstado::estRelatorio);
    AbreCupomVinculadoVirtual(coo, *fpg, CodComprovanteNaoFiscal, subtotal, Valor);
    AbreDocumento();
  });
}

void TVozuECFVirtualClass::FechaRelatorio() {
  GravaLog("FechaRelatorio");
  if (Estado() != TVozuECFEstado::estRelatorio) return;
  ComDesfazer([&] {
    SetEstadoECFVirtual(TVozuECFEstado::estLivre);
    FechaRelatorioVirtual();
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::CortaPapel(bool) { GravaLog(ComandoLOG); }

// ---------------------------------------------------------------- non-fiscal receipts

void TVozuECFVirtualClass::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                         const std::string&) {
  GravaLog(ComandoLOG);
  TestaPodeAbrirCupom();
  ComDesfazer([&] {
    fCupom->Limpar();
    SetEstadoECFVirtual(TVozuECFEstado::estNaoFiscal);
    AbreNaoFiscalVirtual(CPF_CNPJ, Nome, "");
    AbreDocumento();
  });
}

void TVozuECFVirtualClass::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) {
  GravaLog(ComandoLOG);
  if (Estado() != TVozuECFEstado::estNaoFiscal) throw EVozuECFErro("Comprovante Não Fiscal não foi aberto");
  if (Valor <= 0) throw EVozuECFErro("Valor deve ser maior que Zero");
  TVozuECFComprovanteNaoFiscal* cnf = AchaCNFIndice(CodCNF);
  if (!cnf) throw EVozuECFErro("Comprovante Não Fiscal " + CodCNF + " Inválido");
  VerificaTextoCampo(Obs, "Observação");

  ComDesfazer([&] {
    auto* entrada = fCupom->AdicionaCNF(ParaDezMilesimos(Valor), Obs, ComprovantesNaoFiscais().IndexOf(cnf));
    cnf->Total = Arredonda2(cnf->Total + Valor);
    RegistraItemNaoFiscalVirtual(*entrada);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::CancelaItemNaoFiscal(int32_t NumItem) {
  if (NumItem < 1 || NumItem > fCupom->CNF().Count())
    throw EVozuECFErro("Item (" + Num3(NumItem) + ") fora da Faixa.");
  ComDesfazer([&] {
    CancelaItemVendidoVirtual(NumItem);
    auto* entrada = fCupom->CNF()[NumItem - 1];
    const double valor = entrada->Valor;
    fCupom->CancelaCNF(NumItem);
    CNFCanceladosTotal = Arredonda2(CNFCanceladosTotal + valor);
    if (entrada->PosCNF >= 0 && entrada->PosCNF < ComprovantesNaoFiscais().Count())
      AjustaTotal(ComprovantesNaoFiscais()[entrada->PosCNF]->Total, -valor);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  GravaLog(ComandoLOG);
  ComDesfazer([&] {
    const std::string obs = ComCRLF(Observacao);
    EnviaConsumidorVirtual();
    FechaCupomVirtual(obs, IndiceBMP);
    SetEstadoECFVirtual(TVozuECFEstado::estLivre);
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                                   const std::string&, int32_t IndiceBMP) {
  TVozuECFComprovanteNaoFiscal* cnf = AchaCNFDescricao(DescricaoCNF, true, true);
  if (!cnf)
    throw EVozuECFErro(
        Format("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"%s\" ", {DescricaoCNF}));
  const std::string indice = cnf->Indice;
  AbreNaoFiscal("", "", "");
  try {
    RegistraItemNaoFiscal(indice, Valor, "");
    FechaNaoFiscal(Obs, IndiceBMP);
  } catch (...) {
    try {
      CancelaNaoFiscal();
    } catch (...) {
    }
    throw;
  }
}

}  // namespace vero::fiscal_printer
