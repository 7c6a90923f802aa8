// The ESC/ECF documents: fiscal coupon, non-fiscal receipt, cash
// operations, management reports and linked vouchers. The printer gives
// running totals only in these answers, so each operation keeps the fields
// it gets in the information list and writes the information file.

#include <cmath>

#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "fiscal_printer/drivers/VozuECFEscECFInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using interno::Dormir;
using escecf::Inteiro;

namespace {

constexpr char ESC = 0x1B, LF = '\n', CR = '\r';

std::string Corta(const std::string& s, size_t n) { return s.substr(0, n); }

// The decimal text of a value, as the payment entries keep it.
std::string TextoValor(double v) { return FloatToStr(v); }

const char* const kAbertura[] = {"COO", "DataHora", "VendaBruta", "NumSerie"};

}  // namespace

// ---------------------------------------------------------------- helpers

void TVozuECFEscECF::GuardaInfo(const std::vector<std::pair<size_t, const char*>>& ACampos, size_t AMinimo) {
  if (fResposta->Params.size() < AMinimo) return;
  for (const auto& [n, nome] : ACampos)
    if (n <= fResposta->Params.size()) Informacoes().AddCampo(nome, fResposta->Params[n - 1]);
}

void TVozuECFEscECF::GuardaAberturaDocumento() {
  if (fResposta->Params.size() <= 3) return;
  Informacoes().Clear();
  for (size_t i = 0; i < 4; ++i) Informacoes().AddCampo(kAbertura[i], fResposta->Params[i]);
}

void TVozuECFEscECF::ConsumidorParams() {
  auto& c = Consumidor();
  fComando->AddParamString(Corta(vero::foundation::OnlyNumber(c.Documento), 14));
  fComando->AddParamString(Corta(c.Nome, 30));
  fComando->AddParamString(Corta(c.Endereco, 79));
}

void TVozuECFEscECF::EnviaConsumidor() {
  fComando->SetCMD(149);
  ConsumidorParams();
  Envia();
  Consumidor().SetEnviado(true);
}

// LF without ESC before it becomes CR LF; a Bematech drops the ESC in front
// of an LF instead. Not on a Daruma, nor on an Epson on a serial port.
std::string TVozuECFEscECF::QuebrasDeLinha(const std::string& ATexto) const {
  const bool serial = Device() && Device()->EhPortaSerial();
  if (IsDaruma() || (IsEpson() && serial)) return ATexto;
  std::string r;
  r.reserve(ATexto.size() + 16);
  for (size_t i = 0; i < ATexto.size(); ++i) {
    const char c = ATexto[i];
    if (c == LF) {
      if (!r.empty() && r.back() == ESC) {
        if (IsBematech()) r.pop_back();
      } else {
        r += CR;
      }
    }
    r += c;
  }
  return r;
}

// Wrapped to the columns in at most 8 lines; the final LF becomes a zero
// byte, which ends the text on the printer.
std::string TVozuECFEscECF::TextoObservacao(const std::string& ATexto) const {
  std::string r = vero::foundation::AjustaLinhas(ATexto, Colunas, 8, IsBematech());
  if (!r.empty() && r.back() == LF) r.back() = '\0';
  return r;
}

// ---------------------------------------------------------------- fiscal coupon

void TVozuECFEscECF::AbreCupom() {
  fComando->SetCMD(1);
  ConsumidorParams();
  Envia();
  Consumidor().SetEnviado(true);
  fEmPagamento = false;
  GuardaAberturaDocumento();
  SalvarInfo();
}

void TVozuECFEscECF::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                               double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                               const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                               const std::string& DescontoAcrescimo, int32_t) {
  std::string codigo = Corta(Codigo, 14);
  if (codigo.size() < 3) codigo = vero::foundation::PadLeft(codigo, 3, '0');
  fComando->SetCMD(2);
  fComando->AddParamString(codigo);
  fComando->AddParamString(Corta(Descricao, 233));
  fComando->AddParamString(AliquotaECF);
  fComando->AddParamString(Trim(Corta(vero::foundation::OnlyAlphaNum(Unidade), 3)));
  fComando->AddParamDouble(Qtd, DecimaisQtd());
  fComando->AddParamInteger(DecimaisQtd());
  fComando->AddParamDouble(ValorUnitario, DecimaisPreco());
  fComando->AddParamInteger(DecimaisPreco());
  fComando->AddParamString(ArredondaItemMFD ? "A" : "T");
  Envia();
  GuardaInfo({{1, "NumUltItem"}, {2, "TotalItem"}, {3, "SubTotal"}}, 3);
  fEmPagamento = false;
  SalvarInfo(true);
  if (ValorDescontoAcrescimo > 0)
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

void TVozuECFEscECF::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                   const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  fComando->SetCMD(27);
  fComando->AddParamInteger(DescontoAcrescimo == "D" ? 0 : 1);
  fComando->AddParamInteger(TipoDescontoAcrescimo == "%" ? 0 : 1);
  fComando->AddParamDouble(ValorDescontoAcrescimo, 2);
  fComando->AddParamInteger(NumItem);
  Envia();
  GuardaInfo({{1, "TotalItem"}, {2, "SubTotal"}}, 2);
  SalvarInfo();
}

void TVozuECFEscECF::CancelaItemVendido(int32_t NumItem) {
  fComando->SetCMD(3);
  fComando->AddParamInteger(NumItem);
  Envia();
  GuardaInfo({{1, "SubTotal"}}, 1);
  SalvarInfo();
}

void TVozuECFEscECF::CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) {
  fComando->SetCMD(151);
  fComando->AddParamInteger(NumItem);
  fComando->AddParamDouble(Quantidade, 3);
  Envia();
  GuardaInfo({{1, "TotalItem"}, {2, "SubTotal"}}, 2);
  SalvarInfo();
}

void TVozuECFEscECF::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  fComando->SetCMD(28);
  fComando->AddParamInteger(TipoAcrescimoDesconto == "D" ? 0 : 1);
  fComando->AddParamInteger(NumItem);
  Envia();
  GuardaInfo({{1, "TotalItem"}, {2, "SubTotal"}}, 2);
  SalvarInfo();
}

void TVozuECFEscECF::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  if (DescontoAcrescimo != 0) {
    fComando->SetCMD(29);
    fComando->AddParamInteger(DescontoAcrescimo < 0 ? 0 : 1);
    fComando->AddParamInteger(1);
    fComando->AddParamDouble(std::fabs(DescontoAcrescimo), 2);
    Envia();
    GuardaInfo({{1, "SubTotal"}}, 1);
    SalvarInfo();
  }
  fEmPagamento = true;
}

void TVozuECFEscECF::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  fComando->SetCMD(30);
  fComando->AddParamInteger(TipoAcrescimoDesconto == 'D' ? 0 : 1);
  Envia();
  GuardaInfo({{1, "SubTotal"}}, 1);
  SalvarInfo();
}

void TVozuECFEscECF::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                     bool, int32_t CodMeioPagamento) {
  if (CodMeioPagamento < 1 || CodMeioPagamento > 7) CodMeioPagamento = 7;
  fComando->SetCMD(4);
  fComando->AddParamString(CodFormaPagto);
  fComando->AddParamDouble(Valor, 2);
  fComando->AddParamInteger(1);
  fComando->AddParamString(Corta(Observacao, 84));
  fComando->AddParamInteger(CodMeioPagamento);
  Envia();
  auto* np = Informacoes().FindCampo("NumPagtos");
  const int64_t n = (np ? escecf::InteiroOu(np->AsString(), 0) : 0) + 1;
  auto* tp = Informacoes().FindCampo("TotalPago");
  const double pago = tp ? escecf::InteiroOu(tp->AsString(), 0) / 100.0 : 0;
  Informacoes().AddCampo("NumPagtos", IntToStr(n));
  Informacoes().AddCampo("Pagto" + IntToStr(n),
                         CodFormaPagto + "|" + TextoValor(Valor) + "|" + IntToStr(CodMeioPagamento));
  if (!fResposta->Params.empty()) Informacoes().AddCampo("TotalAPagar", fResposta->Params[0]);
  Informacoes().AddCampo("TotalPago", IntToStr(std::llround((pago + Valor) * 100)));
  SalvarInfo();
}

void TVozuECFEscECF::EstornaPagamento(const std::string& CodFormaPagtoEstornar,
                                      const std::string& CodFormaPagtoEfetivar, double Valor,
                                      const std::string& Observacao) {
  fComando->SetCMD(19);
  fComando->AddParamString(CodFormaPagtoEstornar);
  fComando->AddParamString(CodFormaPagtoEfetivar);
  fComando->AddParamDouble(Valor, 2);
  fComando->AddParamInteger(1);
  fComando->AddParamString(Corta(Observacao, 84));
  Envia();
  GuardaAberturaDocumento();
  SalvarInfo();
}

void TVozuECFEscECF::FechaCupom(const std::string& Observacao, int32_t) {
  if (!Consumidor().GetEnviado()) EnviaConsumidor();
  fComando->SetCMD(5);
  fComando->AddParamInteger(0);
  fComando->AddParamInteger(1);
  fComando->AddParamString(QuebrasDeLinha(Observacao));
  Envia();
  GuardaInfo({{1, "COO"}, {2, "DataHora"}, {3, "VendaBruta"}}, 3);
  fEmPagamento = false;
  SalvarInfo();
}

void TVozuECFEscECF::CancelaCupom(int32_t NumCOOCancelar) {
  Informacoes().Clear();
  const TVozuECFEstado estado = GetEstado();
  using E = TVozuECFEstado;
  if (estado == E::estVenda || estado == E::estPagamento || estado == E::estNaoFiscal) {
    fComando->SetCMD(31);
    Envia();
  } else if (estado == E::estRelatorio) {
    FechaRelatorio();
  } else {
    int32_t coo = static_cast<int32_t>(Inteiro(GetNumCupom()));
    if (NumCOOCancelar == 0 || NumCOOCancelar == coo) {
      if (GetTipoUltimoDocumento() == TVozuECFTipoDocumento::docCCD) coo -= EstornaCCDs(coo, false);
    } else {
      coo = NumCOOCancelar;
    }
    fComando->SetCMD(7);
    fComando->AddParamInteger(coo);
    Envia();
  }
  fEmPagamento = false;
  SalvarInfo();
}

int32_t TVozuECFEscECF::EstornaCCDs(int32_t ACOO, bool AAvancar) {
  int32_t estornados = 0;
  for (;;) {
    try {
      fComando->SetCMD(13);
      fComando->AddParamInteger(ACOO);
      ConsumidorParams();
      Envia();
      if (fResposta->Params.size() > 5) {
        Informacoes().Clear();
        const char* const nomes[] = {"COO", "DataHora", "VendaBruta", "NumSerie", "SeqPagto", "NumParcela"};
        for (size_t i = 0; i < 6; ++i) Informacoes().AddCampo(nomes[i], fResposta->Params[i]);
      }
      FechaRelatorio();
    } catch (const std::exception&) {
      if (estornados > 0) return estornados;
      throw;
    }
    ++estornados;
    ACOO += AAvancar ? 1 : -1;
  }
}

int32_t TVozuECFEscECF::EstornaCCD(bool) {
  const int32_t n = EstornaCCDs(static_cast<int32_t>(Inteiro(GetNumCupom())), false);
  Consumidor().SetEnviado(true);
  fEmPagamento = false;
  return n;
}

// ---------------------------------------------------------------- non-fiscal receipt and cash

void TVozuECFEscECF::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                   const std::string& Endereco) {
  if (!Trim(CPF_CNPJ).empty()) Consumidor().AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
  fComando->SetCMD(16);
  ConsumidorParams();
  Consumidor().Zera();
  Envia();
  GuardaAberturaDocumento();
  fEmPagamento = false;
  SalvarInfo();
}

void TVozuECFEscECF::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  fComando->SetCMD(17);
  fComando->AddParamString(CodCNF);
  fComando->AddParamDouble(Valor, 2);
  Envia();
  GuardaInfo({{1, "NumUltItem"}, {2, "SubTotal"}}, 2);
  fEmPagamento = false;
  SalvarInfo(true);
}

void TVozuECFEscECF::FechaNaoFiscal(const std::string& Observacao, int32_t) {
  if (!Consumidor().GetEnviado()) EnviaConsumidor();
  fComando->SetCMD(18);
  fComando->AddParamInteger(1);
  fComando->AddParamString(TextoObservacao(Observacao));
  Envia();
  GuardaInfo({{1, "COO"}, {2, "DataHora"}, {3, "VendaBruta"}}, 3);
  fEmPagamento = false;
  SalvarInfo();
}

void TVozuECFEscECF::CancelaItemNaoFiscal(int32_t NumItem) {
  fComando->SetCMD(3);
  fComando->AddParamInteger(NumItem);
  Envia();
}

void TVozuECFEscECF::Sangria(double Valor, const std::string& Obs, const std::string&, const std::string&, int32_t) {
  fComando->SetCMD(23);
  fComando->AddParamInteger(2);
  fComando->AddParamDouble(Valor, 2);
  fComando->AddParamString(TextoObservacao(Obs));
  Envia();
  GuardaAberturaDocumento();
  SalvarInfo();
}

void TVozuECFEscECF::Suprimento(double Valor, const std::string& Obs, const std::string&, const std::string&,
                                int32_t) {
  fComando->SetCMD(23);
  fComando->AddParamInteger(1);
  fComando->AddParamDouble(Valor, 2);
  fComando->AddParamString(TextoObservacao(Obs));
  Envia();
  GuardaAberturaDocumento();
  SalvarInfo();
}

void TVozuECFEscECF::AbreGaveta() {
  fComando->SetCMD(6);
  Envia();
}

void TVozuECFEscECF::CortaPapel(bool) {
  fComando->SetCMD(11);
  Envia();
  Dormir(100);
}

void TVozuECFEscECF::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFEscECF::MudaHorarioVerao(bool EHorarioVerao) {
  fComando->SetCMD(80);
  fComando->AddParamInteger(EHorarioVerao ? 1 : 0);
  Envia();
}

// ---------------------------------------------------------------- reports and linked vouchers

void TVozuECFEscECF::AbreRelatorioGerencial(int32_t Indice) {
  fComando->SetCMD(12);
  fComando->AddParamInteger(Indice < 2 ? 1 : Indice);
  Envia();
  GuardaAberturaDocumento();
  SalvarInfo();
}

void TVozuECFEscECF::LinhaTexto(const std::string& ALinha) {
  // The line writer needs a width to find its blocks.
  if (Colunas < 1 || static_cast<size_t>(Colunas) > kEscECFMaxParams)
    throw EVozuECFErro("Número de colunas inválido: " + IntToStr(Colunas));
  constexpr char kCR = static_cast<char>(0xD5), kLF = static_cast<char>(0xD2);
  std::string t;
  for (size_t i = 0; i < ALinha.size(); ++i) {
    if (ALinha[i] == ESC && i + 1 < ALinha.size() && (ALinha[i + 1] == CR || ALinha[i + 1] == LF)) {
      t += ESC;
      t += ALinha[i + 1] == CR ? kCR : kLF;
      ++i;
    } else {
      t += ALinha[i];
    }
  }
  t = vero::foundation::AjustaLinhas(t, Colunas, 0, IsBematech());
  if (!t.empty() && t.back() == LF) t.back() = '\0';
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == ESC && (t[i + 1] == kCR || t[i + 1] == kLF)) t[i + 1] = t[i + 1] == kCR ? CR : LF;
  t = QuebrasDeLinha(t);

  // One "|" closes the parameter inside the frame's limit.
  const size_t limite = kEscECFMaxParams - 1;
  size_t pos = 0;
  while (pos < t.size()) {
    size_t tam = t.size() - pos;
    if (tam > limite) {
      const size_t lf = t.rfind(LF, pos + limite - 1);
      if (lf != std::string::npos && lf >= pos)
        tam = lf - pos + 1;
      else
        tam = (limite / static_cast<size_t>(Colunas)) * static_cast<size_t>(Colunas);
      if (tam == 0) tam = limite;
    }
    std::string bloco = t.substr(pos, tam);
    pos += tam;
    if (bloco.size() == limite && bloco.back() == LF) bloco.pop_back();
    int32_t lfs = 0;
    for (const char c : bloco) lfs += c == LF;
    fComando->SetCMD(9);
    fComando->TimeOut = static_cast<int32_t>(lfs * 0.25);
    fComando->Params.push_back(bloco);
    Envia();
    if (static_cast<int32_t>(bloco.size()) == Colunas && bloco.back() != LF && pos < t.size() && t[pos] == LF) ++pos;
  }
}

void TVozuECFEscECF::LinhaRelatorioGerencial(const std::string& Linha, int32_t) { LinhaTexto(Linha); }
void TVozuECFEscECF::LinhaCupomVinculado(const std::string& Linha) { LinhaTexto(Linha); }

void TVozuECFEscECF::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto, const std::string&,
                                        double Valor) {
  int32_t seq = 1;
  int64_t i = 1;
  bool achou = false;
  std::string entrada;
  auto* np = Informacoes().FindCampo("NumPagtos");
  const int64_t n = np ? escecf::InteiroOu(np->AsString(), 0) : 0;
  if (n > 1) {
    for (i = 1; i <= n; ++i) {
      auto* e = Informacoes().FindCampo("Pagto" + IntToStr(i));
      entrada = e ? e->AsString() : "";
      const size_t p1 = entrada.find('|');
      const std::string metodo = entrada.substr(0, p1);
      if (metodo == CodFormaPagto) {
        double valor = 0;
        const size_t p2 = p1 == std::string::npos ? p1 : entrada.find('|', p1 + 1);
        if (Valor != 0 && p2 != std::string::npos)
          valor = StrToFloatDef(entrada.substr(p1 + 1, p2 - p1 - 1), 0);
        if (valor == Valor) {
          entrada = "*" + entrada;
          achou = true;
          break;
        }
      }
      std::string semMarca = metodo;
      if (!semMarca.empty() && semMarca[0] == '*') semMarca.erase(0, 1);
      if (!IsEpson()) {
        ++seq;
      } else {
        auto* fpg = AchaFPGIndice(semMarca);
        if (fpg && fpg->PermiteVinculado) ++seq;
      }
    }
  }
  fComando->SetCMD(8);
  fComando->AddParamInteger(seq);
  fComando->AddParamString(CodFormaPagto);
  fComando->AddParamInteger(1);
  fComando->AddParamInteger(1);
  ConsumidorParams();
  Envia();
  if (fResposta->Params.size() > 6) {
    if (achou) Informacoes().AddCampo("Pagto" + IntToStr(i), entrada);
    const char* const nomes[] = {"COO", "DataHora", "VendaBruta", "NumSerie", "SeqPagto", "NumParcela",
                                 "NumParcelaFalta"};
    for (size_t k = 0; k < 7; ++k) Informacoes().AddCampo(nomes[k], fResposta->Params[k]);
  }
  Consumidor().SetEnviado(true);
  fEmPagamento = false;
  SalvarInfo();
}

void TVozuECFEscECF::SegundaViaVinculado() {
  fComando->SetCMD(14);
  Envia();
}

void TVozuECFEscECF::ReimpressaoVinculado() {
  fComando->SetCMD(15);
  Envia();
}

void TVozuECFEscECF::FechaRelatorio() {
  fComando->SetCMD(10);
  fComando->AddParamInteger(1);
  Envia();
  GuardaInfo({{1, "COO"}, {2, "DataHora"}, {3, "VendaBruta"}}, 3);
  fEmPagamento = false;
  SalvarInfo();
}

void TVozuECFEscECF::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  std::string texto = vero::foundation::PadRight(MD5, Colunas) + (IsBematech() ? " " : "") + NomeVersao;
  texto = Corta(texto, 84);
  fPAF = texto;
  fComando->SetCMD(24);
  fComando->AddParamString(texto);
  Envia();
}

}  // namespace vero::fiscal_printer
