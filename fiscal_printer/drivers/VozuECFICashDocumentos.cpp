// The ICash documents: the sale receipt with its consumer and closing text,
// the non-fiscal receipts, cash withdrawals and supplies, the X and Z
// readings, reports, linked receipts and fiscal-memory readings.

#include <algorithm>
#include <cmath>
#include <string>

#include "fiscal_printer/drivers/VozuECFICash.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::IntToStrZero;
using vero::foundation::PadRight;

namespace {

// Halves to even, as the printer rounds its fields.
int64_t Arred(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// A fixed-width digit field; a number that does not fit is refused before
// anything is sent, so a cut amount never reaches the fiscal memory.
std::string Largura(int64_t AValor, int ATamanho) {
  const std::string s = std::to_string(AValor);
  if (AValor < 0 || static_cast<int>(s.size()) > ATamanho)
    throw EVozuECFCMDInvalido("Valor " + s + " não cabe em " + std::to_string(ATamanho) + " dígitos");
  return std::string(static_cast<size_t>(ATamanho) - s.size(), '0') + s;
}

std::string Centavos(double AValor, int ATamanho) { return Largura(Arred(AValor * 100), ATamanho); }

}  // namespace

std::string TVozuECFICash::CampoDocumento(const std::string& ADocumento) {
  const std::string d = vero::foundation::OnlyNumber(ADocumento);
  if (d.size() > 11) {
    const std::string c = vero::foundation::PadLeft(d, 14, '0');
    return c.substr(0, 2) + "." + c.substr(2, 3) + "." + c.substr(5, 3) + "/" + c.substr(8, 4) + "-" +
           c.substr(12, 2) + std::string(14, ' ');
  }
  const std::string c = vero::foundation::PadLeft(d, 11, '0');
  return std::string(18, ' ') + c.substr(0, 3) + "." + c.substr(3, 3) + "." + c.substr(6, 3) + "-" + c.substr(9, 2);
}

void TVozuECFICash::EnviaConsumidor() {
  TVozuECFConsumidor& c = Consumidor();
  if (c.Enviado || c.Documento.empty()) return;
  EnviaComando("2C" + PadRight(c.Nome, 30) + PadRight(c.Endereco, 79) + CampoDocumento(c.Documento), 5);
  c.SetEnviado(true);
}

std::vector<std::string> TVozuECFICash::BlocosTexto(const std::string& ATexto, int AMaxBlocos,
                                                    bool AVazioEhUmaLinha) const {
  std::vector<std::string> linhas;
  if (ATexto.empty() && AVazioEhUmaLinha) {
    linhas.emplace_back();  // the wrap of an empty text is one empty line
  } else if (!ATexto.empty()) {
    std::string t = vero::foundation::AjustaLinhas(ATexto, Colunas, 8);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    size_t ini = 0;
    for (;;) {
      const size_t p = t.find('\n', ini);
      linhas.push_back(t.substr(ini, p == std::string::npos ? std::string::npos : p - ini));
      if (p == std::string::npos) break;
      ini = p + 1;
    }
  }
  std::vector<std::string> blocos;
  for (size_t b = 0; b < static_cast<size_t>(AMaxBlocos) && b * 4 < linhas.size(); ++b) {
    std::string bloco;
    for (size_t i = b * 4; i < b * 4 + 4; ++i) bloco += "0" + PadRight(i < linhas.size() ? linhas[i] : "", 48);
    blocos.push_back(bloco);
  }
  return blocos;
}

// ---- the sale receipt ----

void TVozuECFICash::AbreCupom() {
  UltimaMsgPoucoPapel = 0;
  EnviaComando("200", 10);
  EnviaConsumidor();
}

void TVozuECFICash::VendeItem(const std::string& Codigo, const std::string& Descricao,
                              const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                              double ValorDescontoAcrescimo, const std::string& Unidade,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t) {
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  const bool duasCasas = std::fabs(std::nearbyint(ValorUnitario * 100) - ValorUnitario * 100) < 1e-6;
  const int casas = duasCasas ? 2 : 3;
  const std::string cmd = "21" + PadRight(Codigo, 14) + PadRight(Descricao, 28) + Largura(Arred(Qtd * 1000), 7) +
                          PadRight(Unidade, 3) + Largura(Arred(ValorUnitario * std::pow(10.0, casas)), 8) +
                          std::to_string(casas) + PadRight(AliquotaECF, 7);
  // The discount field is checked before the sale goes out: a sale whose
  // discount could not be sent would stay in the receipt without it.
  std::string desconto;
  if (ValorDescontoAcrescimo > 0) {
    const bool d = DescontoAcrescimo == "D";
    if (TipoDescontoAcrescimo == "%")
      desconto = std::string(d ? "1" : "3") + Largura(Arred(ValorDescontoAcrescimo * 100), 4) + std::string(12, '0');
    else
      desconto = std::string(d ? "2" : "4") + "0000" + Centavos(ValorDescontoAcrescimo, 12);
  }
  const std::string r = EnviaComando(cmd, 7);
  if (desconto.empty()) return;
  const std::string item = r.substr(0, 3);
  // A cut answer would give the discount to another item.
  if (item.size() != 3) throw EVozuECFErro("Resposta inválida: " + r);
  EnviaComando("26" + desconto + IntToStrZero(StrToInt(item), 3), 4);
}

void TVozuECFICash::CancelaItemVendido(int32_t NumItem) { EnviaComando("25" + Largura(NumItem, 3), 10); }

void TVozuECFICash::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  if (DescontoAcrescimo == 0) return;
  EnviaComando("27" + std::string(DescontoAcrescimo < 0 ? "2" : "4") + "0000" +
               Centavos(std::fabs(DescontoAcrescimo), 12));
}

void TVozuECFICash::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string&, bool,
                                    int32_t) {
  EnviaComando("22" + CodFormaPagto + Centavos(Valor, 13));
}

void TVozuECFICash::FechaCupom(const std::string& Observacao, int32_t) {
  for (const std::string& b : BlocosTexto(Observacao, 2, true)) EnviaComando("23" + b, 6);
  EnviaConsumidor();
  EnviaComando("17", 5);
}

void TVozuECFICash::CancelaCupom(int32_t) {
  if (GetEstado() == TVozuECFEstado::estLivre)
    EnviaComando("2A", 20);
  else
    EnviaComando("29", 8);
}

// ---- non-fiscal receipts ----

void TVozuECFICash::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string&, const std::string&) {
  const std::string doc = Trim(CPF_CNPJ);
  if (!doc.empty()) {
    TVozuECFConsumidor& c = Consumidor();
    const std::string nome = c.Nome, endereco = c.Endereco;
    c.AtribuiConsumidor(doc, nome, endereco);
  }
  EnviaComando("30", 10);
  EnviaConsumidor();
}

void TVozuECFICash::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  EnviaComando("31" + Centavos(Valor, 12) + CodCNF);
}

void TVozuECFICash::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string&) {
  if (DescontoAcrescimo == 0) return;
  EnviaComando("37" + std::string(DescontoAcrescimo < 0 ? "2" : "4") + "0000" +
               Centavos(std::fabs(DescontoAcrescimo), 12));
}

void TVozuECFICash::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string&,
                                             bool) {
  EnviaComando("32" + CodFormaPagto + Centavos(Valor, 13));
}

void TVozuECFICash::FechaNaoFiscal(const std::string& Observacao, int32_t) {
  for (const std::string& b : BlocosTexto(Observacao, 2, true)) EnviaComando("33" + b, 6);
  EnviaConsumidor();
  EnviaComando("18", 5);
}

void TVozuECFICash::CancelaNaoFiscal() {
  EnviaComando(GetEstado() == TVozuECFEstado::estNaoFiscal ? "38" : "39", 16);
}

void TVozuECFICash::Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                            const std::string& DescricaoFPG, int32_t) {
  TVozuECFComprovanteNaoFiscal* cnf = AchaCNFDescricao(DescricaoCNF, true, true);
  if (!cnf) throw EVozuECFErro("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + DescricaoCNF + "\"");
  TVozuECFFormaPagamento* fpg = AchaFPGDescricao(DescricaoFPG, true, true);
  if (!fpg) throw EVozuECFErro("Não existe nenhuma Forma de Pagamento cadastrada como: \"" + DescricaoFPG + "\"");
  const std::vector<std::string> blocos = BlocosTexto(Obs, 1);
  EnviaComando("41" + cnf->Indice + fpg->Indice + Centavos(Valor, 13) + (blocos.empty() ? "" : blocos[0]), 15);
}

void TVozuECFICash::Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                               const std::string& DescricaoFPG, int32_t IndiceBMP) {
  const std::string cnf = UpperCase(Trim(DescricaoCNF)) == "SUPRIMENTO" ? "FUNDO DE CAIXA" : DescricaoCNF;
  Sangria(Valor, Obs, cnf, DescricaoFPG, IndiceBMP);
}

// ---- the day, reports and readings ----

void TVozuECFICash::AbreGaveta() { EnviaComando("45"); }
void TVozuECFICash::LeituraX() { EnviaComando("510", 50); }

void TVozuECFICash::LeituraComoTexto(const std::string& ACmd, TStringList& Linhas) {
  SetLeituraSerial(true);
  const std::string r = LimpaStr(EnviaComando(ACmd, 20));
  Linhas.Clear();
  Linhas.SetText(r);
}

void TVozuECFICash::LeituraXSerial(TStringList& Linhas) { LeituraComoTexto("650", Linhas); }

void TVozuECFICash::ReducaoZ(TDateTime DataHora) {
  std::string cmd = "72";
  if (DataHora == 0) {
    cmd += "00";
  } else {
    const TDateTime impressora = GetDataHora();
    const int64_t segundos = std::min<int64_t>(SecondsBetween(impressora, DataHora), 5);
    if (segundos == 0)
      cmd += "00";
    else
      cmd += std::string(impressora < DataHora ? "0" : "1") + std::to_string(segundos);
  }
  EnviaComando(cmd, 50);
}

void TVozuECFICash::AbreRelatorioGerencial(int32_t) { EnviaComando("5601", 50); }
void TVozuECFICash::LinhaRelatorioGerencial(const std::string& Linha, int32_t) { ImprimirLinhaALinha(Linha, "570"); }

void TVozuECFICash::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto, const std::string&,
                                       double Valor) {
  EnviaComando("47" + CodFormaPagto + "01" + Centavos(Valor, 13) + COO);
}

void TVozuECFICash::LinhaCupomVinculado(const std::string& Linha) { ImprimirLinhaALinha(Linha, "420"); }

void TVozuECFICash::FechaRelatorio() {
  if (GetEstado() != TVozuECFEstado::estRelatorio) return;
  EnviaComando(StatusEstado() == 'B' ? "58" : "43");
}

void TVozuECFICash::PulaLinhas(int32_t NumLinhas) {
  if (NumLinhas == 0) NumLinhas = LinhasEntreCupons;
  EnviaComando("44" + IntToStrZero(std::clamp(NumLinhas, 0, 99), 2));
}

void TVozuECFICash::MudaHorarioVerao() { EnviaComando("71", 3); }
void TVozuECFICash::MudaHorarioVerao(bool EHorarioVerao) {
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}

void TVozuECFICash::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  const int32_t espera = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial) + 60);
  EnviaComando("55" + FormatDateTime("ddmmyyyy", DataInicial) + FormatDateTime("ddmmyyyy", DataFinal) +
                   (Simplificada ? "1" : "0"),
               espera);
}

void TVozuECFICash::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  const int32_t espera = ReducaoFinal - ReducaoInicial + 60;
  EnviaComando("54" + Largura(ReducaoInicial, 4) + Largura(ReducaoFinal, 4) + (Simplificada ? "1" : "0"), espera);
}

void TVozuECFICash::LeituraMemoriaFiscalSerial(TDateTime, TDateTime, TStringList& Linhas, bool) {
  LeituraComoTexto("660", Linhas);
}

void TVozuECFICash::LeituraMemoriaFiscalSerial(int32_t, int32_t, TStringList& Linhas, bool Simplificada) {
  const TDateTime agora = Now();
  LeituraMemoriaFiscalSerial(agora, agora, Linhas, Simplificada);
}

void TVozuECFICash::IdentificaOperador(const std::string& Nome) {
  const std::string atual = EnviaComando("67090");
  if (UpperCase(Trim(atual)) != UpperCase(Trim(Nome))) EnviaComando("70" + PadRight(Nome, 10));
}

}  // namespace vero::fiscal_printer
