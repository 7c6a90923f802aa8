// The non-fiscal printer's printing path (text out, the document buffer and
// its journal, header and footer, the start of a document) and its fiscal
// and non-fiscal receipts.

#include <algorithm>
#include <chrono>
#include <cmath>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/base/VozuECFMascaraItem.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscalInterno.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace naofiscal;
using vero::foundation::AjustaLinhas;
using vero::foundation::IntToStrZero;
using vero::foundation::PadCenter;
using vero::foundation::PadRight;
using vero::foundation::PadSpace;

namespace {

std::string Valor(double AValor) { return FormatFloat("#,###,##0.00", AValor); }

// The text cut into pieces of AColunas characters; none for an empty text.
std::vector<std::string> Pedacos(const std::string& ATexto, int32_t AColunas) {
  std::vector<std::string> r;
  const size_t w = AColunas > 0 ? size_t(AColunas) : ATexto.size();
  for (size_t i = 0; i < ATexto.size(); i += w) r.push_back(ATexto.substr(i, w));
  return r;
}

std::string QuebrasCRLF(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------- layout

std::string TVozuECFNaoFiscal::Regua(char C) const { return std::string(size_t(std::max(Colunas, 0)), C); }
std::string TVozuECFNaoFiscal::Centro(const std::string& Texto) const { return PadCenter(Texto, Colunas); }
std::string TVozuECFNaoFiscal::Direita(const std::string& Texto) const { return PadRight(Texto, Colunas); }
std::string TVozuECFNaoFiscal::Espalha(const std::string& Texto) const { return PadSpace(Texto, Colunas, "|"); }
std::string TVozuECFNaoFiscal::V() const { return HorarioVerao ? "V" : " "; }

int32_t TVozuECFNaoFiscal::ColunasLinha() const {
  if (Comando_Expandido_uma_Linha.empty()) return Colunas;
  return int32_t(ArredondarECF(Colunas * 0.5, 0));
}

std::string TVozuECFNaoFiscal::ExpandidoCentro(const std::string& Texto) const {
  return Comando_Expandido_uma_Linha + PadCenter(Texto, ColunasLinha()) + Comando_Fim_Expandido;
}

std::string TVozuECFNaoFiscal::ExpandidoEspalha(const std::string& Texto) const {
  return Comando_Expandido_uma_Linha + PadSpace(Texto, ColunasLinha(), "|") + Comando_Fim_Expandido;
}

// ---------------------------------------------------------------- text out

void TVozuECFNaoFiscal::EnviaTexto(const std::string& Texto) {
  const bool antes = AguardandoResposta();
  SetAguardandoResposta(true);
  try {
    if (Device()) Device()->EnviaString(Texto);
    // A printer that never comes back on line must not hold the caller for
    // ever: the device's time-out bounds the wait.
    const auto limite = TVozuECFRelogio::now() + std::chrono::seconds(std::max(TimeOut(), 1));
    for (;;) {
      interno::Dormir(IntervaloAposComando);
      if (EmLinha(1)) break;
      if (TVozuECFRelogio::now() > limite)
        throw EVozuECFTimeOut(Format("Impressora %s não está respondendo", {ModeloStr}));
    }
  } catch (...) {
    SetAguardandoResposta(antes);
    throw;
  }
  SetAguardandoResposta(antes);
}

void TVozuECFNaoFiscal::ImprimeLista(const std::vector<std::string>& Lista) {
  SetAguardandoResposta(true);
  try {
    for (const auto& l : Lista) EnviaTexto(l + "\r\n");
  } catch (...) {
    SetAguardandoResposta(false);
    throw;
  }
  SetAguardandoResposta(false);
}

void TVozuECFNaoFiscal::ImprimeBuffer() {
  for (const auto& l : BufferLinhas) EnviaTexto(l + "\r\n");
  ZeraBuffer();
}

std::string TVozuECFNaoFiscal::EnviaComando_ECF(const std::string& cmd) {
  const std::string texto = AjustaLinhas(cmd, Colunas);
  EnviaTexto(texto);
  ComandoEnviado = texto;
  return texto;
}

// ---------------------------------------------------------------- frame of a document

void TVozuECFNaoFiscal::MontaCabecalho(std::vector<std::string>& Lista) {
  std::vector<std::string> topo;
  for (size_t i = 0; i < Cabecalho.size(); ++i)
    topo.push_back((i == 0 ? Comando_Ativar_Condensado : std::string()) + Centro(Cabecalho[i]));
  const TDateTime agora = Now();
  topo.push_back(Espalha(DateToStr(agora) + " " + TimeToStr(agora) + V() + "|COO:" + IntToStrZero(NumCupom, 6)));
  Lista.insert(Lista.begin(), topo.begin(), topo.end());
}

void TVozuECFNaoFiscal::MontaCabecalhoItem() {
  BufferLinhas.push_back(Centro("COMPROVANTE  * NAO FISCAL *"));
  BufferLinhas.insert(BufferLinhas.end(), Cabecalho_Item.begin(), Cabecalho_Item.end());
}

void TVozuECFNaoFiscal::MontaRodape() {
  BufferLinhas.push_back(Regua('-'));
  BufferLinhas.push_back(Espalha("N.Serie " + PadRight(NumSerie, 21) + "|Maq " + PadRight(NumECF, 3) + "|" + "v" +
                                 kVersao));
  BufferLinhas.push_back(
      Espalha("Oper. " + PadRight(Operador, 15) + "|" + FormatDateTime("dd/mm/yy hh:nn:ss", Now()) + V()));
  BufferLinhas.push_back(Centro("** N A O   E   C U P O M   F I S C A L **"));
  BufferLinhas.push_back(Regua('='));
  for (int32_t i = 0; i < LinhasEntreCupons; ++i) BufferLinhas.push_back("");
}

void TVozuECFNaoFiscal::IniciaDocumento(bool NovoDia) {
  const TDateTime agora = Now();
  if (agora < DiaMovimento)
    throw EVozuECFErro("Erro ! A Data da Impressora: " + DateToStr(DiaMovimento) +
                       " é maior do que a Data Atual: " + DateToStr(agora));
  if (!EmLinha(1)) throw EVozuECFErro("Impressora: " + ModeloStr + " não está pronta.");
  ++NumCupom;
  COOFinal = NumCupom;
  if (NovoDia) {
    DiaMovimento = agora;
    COOInicial = NumCupom;
  }
  std::vector<std::string> cabecalho;
  MontaCabecalho(cabecalho);
  ImprimeLista(cabecalho);
  GravaImprimeBuffer();
}

void TVozuECFNaoFiscal::GravaImprimeBuffer() {
  // The block is journaled and the state written before anything prints;
  // the journal is emptied also when printing fails.
  try {
    GravaBuffer();
    GravaEstadoINI();
    ImprimeBuffer();
  } catch (...) {
    try {
      ZeraBuffer();
    } catch (...) {
    }
    throw;
  }
  ZeraBuffer();
}

void TVozuECFNaoFiscal::AbreDocumento(TVozuECFEstado AEstado) {
  Protegido([&] {
    LimpaListasCupom();
    TotalPago = 0;
    SubTotal = 0;
    SetEstado(AEstado);
    IniciaDocumento(false);
  });
}

double TVozuECFNaoFiscal::CalculaTotalItem(double Qtd, double ValorUnit) const {
  const double total = Qtd * ValorUnit;
  return ArredondaItemMFD ? vero::foundation::ArredondarABNT(total, -2, 0.00001)
                          : vero::foundation::TruncarDecimais(total, -2);
}

int32_t TVozuECFNaoFiscal::PosFormaPagamento(const std::string& Codigo) const {
  for (size_t i = 0; i < ListaFormasPagamento.size(); ++i)
    if (ListaFormasPagamento[i].Indice == Codigo) return int32_t(i);
  return -1;
}

int32_t TVozuECFNaoFiscal::PosComprovanteNaoFiscal(const std::string& Codigo) const {
  for (size_t i = 0; i < ListaComprovantesNaoFiscais.size(); ++i)
    if (ListaComprovantesNaoFiscais[i].Indice == Codigo) return int32_t(i);
  return -1;
}

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFNaoFiscal::AbreCupom() {
  TestaPodeAbrirCupom();
  ZeraBuffer();
  const TVozuECFConsumidor& c = Consumidor();
  if (!c.Documento.empty()) {
    BufferLinhas.push_back(Regua('-'));
    BufferLinhas.push_back(Direita("CPF/CNPJ consumidor: " + c.Documento));
    if (!c.Nome.empty()) BufferLinhas.push_back(Direita("Nome: " + c.Nome));
    if (!c.Endereco.empty()) BufferLinhas.push_back(Direita("Endereco: " + c.Endereco));
    BufferLinhas.push_back(Regua('-'));
  }
  MontaCabecalhoItem();
  Protegido([&] {
    LimpaListasCupom();
    TotalPago = 0;
    SubTotal = 0;
    SetEstado(TVozuECFEstado::estVenda);
    ++NumCCF;
    IniciaDocumento(false);
    Consumidor().Enviado = true;
  });
}

void TVozuECFNaoFiscal::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                  const std::string& AliquotaICMS, double Qtd, double ValorUnitario,
                                  double ValorDescontoAcrescimo, const std::string& Unidade,
                                  const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                  int32_t) {
  if (GetEstado() != TVozuECFEstado::estVenda)
    throw EVozuECFErro("O Estado da Impressora nao é \"VENDA\" Cupom não Aberto");
  if (Qtd <= 0 || ValorUnitario <= 0 || Descricao.empty() || Codigo.empty())
    throw EVozuECFErro("Erro. Parâmetros inválidos.");
  // The state file numbers items with three digits from 000; refused before
  // anything is printed.
  vero::foundation::ConferirContador("Item_Cupom", int64_t(ListaItensCupom.size()), 3);
  int pos = -1;
  int indice = 0;
  if (TryStrToInt(AliquotaICMS, indice)) pos = indice - 1;
  if (pos < 0 || pos >= int(ListaAliquotas.size())) throw EVozuECFErro("Aliquota " + AliquotaICMS + " Inválida");
  const TVozuECFNaoFiscalAliquota& aliq = ListaAliquotas[size_t(pos)];

  const std::string textoAliq = PadCenter(
      pos > 2 ? std::string(aliq.ISS ? "S" : "T") + FormatFloat("#0.00", aliq.Aliquota) + "%" : aliq.Descricao, 7);
  const std::string textoQtd = Qtd == std::trunc(Qtd) ? FormatFloat("#######0", Qtd) : FormatFloat("###0.000", Qtd);
  const std::string textoPreco = ValorUnitario == Arred(ValorUnitario) ? FormatFloat("#####0.00", ValorUnitario)
                                                                       : FormatFloat("####0.000", ValorUnitario);
  double total = CalculaTotalItem(Qtd, ValorUnitario);

  double porcento = 0, valorDA = 0;
  std::string rotulo;
  if (ValorDescontoAcrescimo > 0) {
    if (TipoDescontoAcrescimo == "%") {
      porcento = -ValorDescontoAcrescimo;
      valorDA = -Arred(ValorDescontoAcrescimo / 100 * total, 3);
    } else {
      porcento = total != 0 ? -Arred(ValorDescontoAcrescimo / total * 100) : -100;
      valorDA = -ValorDescontoAcrescimo;
    }
    rotulo = "DESCONTO";
    if (DescontoAcrescimo != "D") {
      porcento = -porcento;
      valorDA = -valorDA;
      rotulo = "ACRESCIMO";
    }
    if (std::fabs(porcento) >= 100) throw EVozuECFErro(rotulo + " maior do que 99,99%");
  }

  std::string linha = MascaraItem;
  linha = StuffMascaraItem(linha, MascaraItem, 'I', IntToStrZero(int64_t(ListaItensCupom.size()) + 1, 3));
  linha = StuffMascaraItem(linha, MascaraItem, 'C', Codigo);
  linha = StuffMascaraItem(linha, MascaraItem, 'D', Descricao);
  linha = StuffMascaraItem(linha, MascaraItem, 'Q', textoQtd);
  linha = StuffMascaraItem(linha, MascaraItem, 'U', Unidade);
  linha = StuffMascaraItem(linha, MascaraItem, 'V', textoPreco);
  linha = StuffMascaraItem(linha, MascaraItem, 'A', textoAliq);
  linha = StuffMascaraItem(linha, MascaraItem, 'T', FormatFloat("###,##0.00", total), true);
  for (auto& p : Pedacos(Trim(linha), Colunas)) BufferLinhas.push_back(p);
  if (ValorDescontoAcrescimo > 0) {
    total = Arred(total + valorDA);
    BufferLinhas.push_back(Espalha("|" + rotulo + "|" + FormatFloat("#0.00", porcento) + "%|R$ " +
                                   FormatFloat("##,##0.00", valorDA) + "|" + FormatFloat("###,##0.00", total)));
  }
  ImprimeBuffer();

  Protegido([&] {
    TVozuECFNaoFiscalItemCupom item;
    item.Codigo = Codigo;
    item.Descricao = Descricao;
    item.Qtd = Qtd;
    item.ValorUnit = ValorUnitario;
    item.PosAliq = pos;
    item.BaseICMS = total;
    item.Desconto = valorDA;
    ListaItensCupom.push_back(item);
    ItensGravadosINI = int32_t(ListaItensCupom.size());
    GrandeTotal = Arred(GrandeTotal + Qtd * ValorUnitario);
    VendaBruta = Arred(VendaBruta + Qtd * ValorUnitario);
    TVozuECFNaoFiscalAliquota& a = ListaAliquotas[size_t(pos)];
    a.TotalDia = Arred(a.TotalDia + total);
    SubTotal = Arred(GetSubTotal() + total);

    TMemIniFile ini(GetNomeArqINI());
    GravaItem(ini, ListaItensCupom.size() - 1, item);
    GravaChaveValor(ini, "Variaveis", "SubTotal", GetSubTotal());
    GravaChaveValor(ini, "Variaveis", "GrandeTotal", GrandeTotal);
    GravaChaveValor(ini, "Variaveis", "VendaBruta", VendaBruta);
    GravaChaveValor(ini, SecaoLista("Aliquota", size_t(pos), 2), "TotalDia", a.TotalDia);
    ini.UpdateFile();
  });
}

void TVozuECFNaoFiscal::CancelaItemVendido(int32_t NumItem) {
  if (GetEstado() != TVozuECFEstado::estVenda) throw EVozuECFErro("O Estado da Impressora nao é \"VENDA\"");
  if (ListaItensCupom.empty()) throw EVozuECFErro("Nenhum Item foi vendido ainda");
  const std::string num = IntToStrZero(NumItem, 3);
  if (NumItem < 1 || NumItem > int32_t(ListaItensCupom.size()))
    throw EVozuECFErro("Item (" + num + ") fora da Faixa.");
  if (ListaItensCupom[size_t(NumItem - 1)].Qtd == 0) throw EVozuECFErro("Item (" + num + ") já foi cancelado.");

  ZeraBuffer();
  BufferLinhas.push_back("CANCELADO ITEM: " + num);
  ImprimeBuffer();

  Protegido([&] {
    TVozuECFNaoFiscalItemCupom& item = ListaItensCupom[size_t(NumItem - 1)];
    SubTotal = Arred(GetSubTotal() - (CalculaTotalItem(item.Qtd, item.ValorUnit) + item.Desconto));
    item.Qtd = 0;
    TVozuECFNaoFiscalAliquota& a = ListaAliquotas[size_t(item.PosAliq)];
    a.TotalDia = std::max(Arred(a.TotalDia - item.BaseICMS), 0.0);
    item.BaseICMS = 0;

    TMemIniFile ini(GetNomeArqINI());
    GravaChaveValor(ini, SecaoLista("Item_Cupom", size_t(NumItem - 1), 3), "Qtd", 0);
    GravaChaveValor(ini, "Variaveis", "SubTotal", GetSubTotal());
    GravaChaveValor(ini, SecaoLista("Aliquota", size_t(item.PosAliq), 2), "TotalDia", a.TotalDia);
    ini.UpdateFile();
  });
}

void TVozuECFNaoFiscal::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  const TVozuECFEstado est = GetEstado();
  if (est != TVozuECFEstado::estVenda && est != TVozuECFEstado::estNaoFiscal)
    throw EVozuECFErro("O Estado da Impressora nao é \"VENDA\" Cupom não Aberto");
  if (GetSubTotal() <= 0) throw EVozuECFErro("Nenhum Item foi vendido ainda");

  ZeraBuffer();
  double fator = 0;
  if (DescontoAcrescimo != 0) {
    fator = std::fabs(DescontoAcrescimo) / GetSubTotal();
    BufferLinhas.push_back(Espalha("SUBTOTAL   R$|" + Valor(GetSubTotal())));
    BufferLinhas.push_back(
        Espalha(std::string(DescontoAcrescimo < 0 ? "Desconto " : "Acrescimo") + "  R$|" + Valor(DescontoAcrescimo)));
  }
  BufferLinhas.push_back(ExpandidoEspalha("TOTAL  R$|" + Valor(GetSubTotal() + DescontoAcrescimo)));
  ImprimeBuffer();

  Protegido([&] {
    if (fator != 0) {
      for (auto& item : ListaItensCupom) {
        double parte = item.Qtd * item.ValorUnit * fator;
        if (DescontoAcrescimo < 0) parte = -parte;
        item.BaseICMS = Arred(item.BaseICMS + parte);
        TVozuECFNaoFiscalAliquota& a = ListaAliquotas[size_t(item.PosAliq)];
        a.TotalDia = Arred(a.TotalDia + parte);
      }
      ItensGravadosINI = -1;
    }
    SubTotal = Arred(GetSubTotal() + DescontoAcrescimo);
    SetEstado(TVozuECFEstado::estPagamento);
    TotalPago = 0;
    GravaEstadoINI();
  });
}

void TVozuECFNaoFiscal::EfetuaPagamento(const std::string& CodFormaPagto, double AValor,
                                        const std::string& Observacao, bool, int32_t) {
  if (GetEstado() != TVozuECFEstado::estPagamento) throw EVozuECFErro("O Estado da Impressora nao é \"PAGAMENTO\"");
  if (GetSubTotal() <= GetTotalPago()) throw EVozuECFErro("Total pago já foi atingido Cupom deve ser encerrado");
  const int32_t pos = PosFormaPagamento(CodFormaPagto);
  if (pos == -1) throw EVozuECFErro("Forma de Pagamento " + CodFormaPagto + " Inválida");

  ZeraBuffer();
  BufferLinhas.push_back(Espalha(ListaFormasPagamento[size_t(pos)].Descricao + "|" + Valor(AValor)));
  for (auto& p : Pedacos(Observacao, Colunas)) BufferLinhas.push_back(p);
  const double pago = Arred(GetTotalPago() + AValor);
  double troco = 0;
  if (pago >= GetSubTotal()) {
    if (!ListaPagamentosCupom.empty()) BufferLinhas.push_back(Espalha("SOMA  R$|" + Valor(pago)));
    if (pago > GetSubTotal()) {
      troco = Arred(GetTotalPago() + AValor - GetSubTotal());
      BufferLinhas.push_back(ExpandidoEspalha("TROCO  R$|" + Valor(troco)));
    }
  }
  ImprimeBuffer();

  Protegido([&] {
    TotalPago = pago;
    TVozuECFNaoFiscalFormaPagamento& f = ListaFormasPagamento[size_t(pos)];
    f.TotalDia = Arred(f.TotalDia + AValor);
    ListaPagamentosCupom.push_back({AValor, pos});
    if (troco > 0) {
      TVozuECFNaoFiscalFormaPagamento& dinheiro = ListaFormasPagamento[0];
      dinheiro.TotalDia = Arred(dinheiro.TotalDia - troco);
      ListaPagamentosCupom.push_back({-troco, 0});
    }
    GravaEstadoINI();
  });
}

void TVozuECFNaoFiscal::FechaCupom(const std::string& Observacao, int32_t) {
  if (GetEstado() != TVozuECFEstado::estPagamento)
    throw EVozuECFErro("O Estado da Impressora nao é \"PAGAMENTO\"Não houve SubTotal");
  if (GetSubTotal() > GetTotalPago()) throw EVozuECFErro("Total Pago é inferior ao Total do Cupom");

  BufferLinhas.push_back(QuebrasCRLF(Observacao));
  MontaRodape();
  ImprimeBuffer();

  const TVozuECFEstado estado = Estado();
  const double subTotal = SubTotal, totalPago = TotalPago;
  try {
    Consumidor().Enviado = true;
    SetEstado(TVozuECFEstado::estLivre);
    TotalPago = 0;
    GravaEstadoINI();
  } catch (...) {
    SetEstado(estado);
    SubTotal = subTotal;
    TotalPago = totalPago;
    throw;
  }
}

void TVozuECFNaoFiscal::CancelaCupom(int32_t) {
  const TVozuECFEstado est = GetEstado();
  if (ListaItensCupom.empty() && est != TVozuECFEstado::estVenda && ListaCNFCupom.empty() &&
      est != TVozuECFEstado::estNaoFiscal)
    throw EVozuECFErro("Último Documento não é Cupom");

  ZeraBuffer();
  BufferLinhas.push_back(ExpandidoCentro("*** CUPOM CANCELADO ***"));
  Protegido([&] {
    if (est == TVozuECFEstado::estVenda) {
      BufferLinhas.insert(BufferLinhas.begin(), ExpandidoEspalha("TOTAL  R$|" + Valor(GetSubTotal())));
      MontaRodape();
    } else if (est == TVozuECFEstado::estPagamento || est == TVozuECFEstado::estNaoFiscal) {
      MontaRodape();
    } else {
      // The receipt is closed: its cancellation is a document of its own.
      ++NumCupom;
      COOFinal = NumCupom;
      MontaCabecalho(BufferLinhas);
      BufferLinhas.push_back(Espalha("COO do Cupom Cancelado:|" + IntToStrZero(NumCupom - 1, 6)));
      BufferLinhas.push_back(Espalha("Valor da Operacao  R$:|" + Valor(GetSubTotal())));
      for (const char* l : {"", "Nome do Consumidor:", "", "Telefone do Cosumidor:", ""}) BufferLinhas.push_back(l);
      MontaRodape();
    }
    ++CuponsCancelados;
    CuponsCanceladosTotal = Arred(CuponsCanceladosTotal + GetSubTotal());
    for (const auto& i : ListaItensCupom) {
      auto& a = ListaAliquotas[size_t(i.PosAliq)];
      a.TotalDia = Arred(a.TotalDia - i.BaseICMS);
    }
    for (const auto& p : ListaPagamentosCupom) {
      auto& f = ListaFormasPagamento[size_t(p.PosFPG)];
      f.TotalDia = Arred(f.TotalDia - p.ValorPago);
    }
    for (const auto& c : ListaCNFCupom) {
      auto& t = ListaComprovantesNaoFiscais[size_t(c.PosCNF)];
      t.TotalDia = Arred(t.TotalDia - c.Valor);
    }
    LimpaListasCupom();
    SetEstado(TVozuECFEstado::estLivre);
    SubTotal = 0;
    GravaImprimeBuffer();
  });
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFNaoFiscal::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                      const std::string& Endereco) {
  TestaPodeAbrirCupom();
  ZeraBuffer();
  const std::string doc = Trim(CPF_CNPJ);
  if (!doc.empty()) {
    BufferLinhas.push_back(Regua('-'));
    BufferLinhas.push_back(Direita("CPF/CNPJ Consumidor: " + doc));
    if (!Nome.empty()) BufferLinhas.push_back(Direita("Nome: " + Nome));
    if (!Endereco.empty()) BufferLinhas.push_back(Direita("Endereco: " + Endereco));
    BufferLinhas.push_back(Regua('-'));
  }
  AbreDocumento(TVozuECFEstado::estNaoFiscal);
}

void TVozuECFNaoFiscal::RegistraItemNaoFiscal(const std::string& CodCNF, double AValor, const std::string& Obs) {
  if (GetEstado() != TVozuECFEstado::estNaoFiscal) throw EVozuECFErro("Comprovante Não Fiscal não foi aberto");
  if (AValor <= 0) throw EVozuECFErro("Erro. Parâmetros inválidos.");
  const int32_t pos = PosComprovanteNaoFiscal(CodCNF);
  if (pos == -1) throw EVozuECFErro("Comprovante Não Fiscal " + CodCNF + " Inválido");

  ZeraBuffer();
  BufferLinhas.push_back(Espalha(IntToStrZero(int64_t(ListaCNFCupom.size()) + 1, 3) + "|" +
                                 ListaComprovantesNaoFiscais[size_t(pos)].Descricao + "|" + Valor(AValor)));
  for (auto& p : Pedacos(Obs, Colunas)) BufferLinhas.push_back(p);
  ImprimeBuffer();

  Protegido([&] {
    SubTotal = Arred(GetSubTotal() + AValor);
    auto& t = ListaComprovantesNaoFiscais[size_t(pos)];
    t.TotalDia = Arred(t.TotalDia + AValor);
    ListaCNFCupom.push_back({AValor, pos});
    GravaEstadoINI();
  });
}

}  // namespace vero::fiscal_printer
