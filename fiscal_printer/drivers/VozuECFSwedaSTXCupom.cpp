// The Sweda STX receipts (fiscal and non-fiscal), reports, readings,
// device operations and text tags.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFSwedaSTX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::FormatFloatBr;
using vero::foundation::PadRight;

namespace {

constexpr char STX = 0x02, ETX = 0x03, LF = 0x0A, SYN = 0x16;

std::string Esq(const std::string& s, size_t n) { return s.substr(0, n); }

// Fixed separators, whatever the system's settings.
std::string DataBarra(TDateTime d) { return FormatDateTime("dd\"/\"mm\"/\"yyyy", d); }

void Ignora(const std::function<void()>& AFuncao) {
  try {
    AFuncao();
  } catch (const std::exception&) {
  }
}

}  // namespace

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFSwedaSTX::AbreCupom() {
  TVozuECFConsumidor& c = Consumidor();
  if (!Trim(c.Documento).empty()) {
    EnviaComando("12|" + Esq(c.Documento, 20) + "|" + Esq(c.Nome, 30) + "|" + Esq(c.Endereco, 79) + "|0");
    c.Enviado = true;
  }
  UltimaMsgPoucoPapel = 0;
  AguardaImpressao = true;
  EnviaComando("01");
}

void TVozuECFSwedaSTX::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                 const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                                 double ValorDescontoAcrescimo, const std::string& Unidade,
                                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                 int32_t) {
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  std::string flag;
  if (Revisao > "D")
    flag = ArredondaItemMFD ? "|A" : "|T";
  else
    ArredondaItemMFD = false;

  std::string aliquota = AliquotaECF;
  if (aliquota.empty() || (aliquota[0] != 'F' && aliquota[0] != 'I' && aliquota[0] != 'N')) {
    TVozuECFAliquota* a = AchaICMSIndice(AliquotaECF);
    if (!a) throw EVozuECFCMDInvalido("Aliquota não encontrada: " + AliquotaECF);
    aliquota = FormatFloatBr(a->Aliquota, std::string(1, a->Tipo()) + "00.00%");
  }
  const size_t tamDescricao = DescricaoGrande ? 233 : 33;
  EnviaComando("02|" + AjustaValor(Qtd, DecimaisQtd()) + "|" + Trim(Esq(Codigo, 14)) + "|" +
               AjustaValor(ValorUnitario, DecimaisPreco()) + "|" + Trim(Esq(Unidade, 2)) + "|" + aliquota + "|" +
               Trim(Esq(Descricao, tamDescricao)) + flag);
  if (ValorDescontoAcrescimo > 0)
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

void TVozuECFSwedaSTX::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo,
                                                     const std::string& DescontoAcrescimo,
                                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  std::string cmd = (DescontoAcrescimo == "A" ? "03|" : "04|") + AjustaValor(ValorDescontoAcrescimo, 2);
  if (TipoDescontoAcrescimo == "%") cmd += "%";
  if (NumItem > 0) cmd += "|" + IntToStr(NumItem);
  EnviaComando(cmd);
}

void TVozuECFSwedaSTX::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  std::string cmd = "69";
  if (NumItem > 0) cmd += "|" + IntToStr(NumItem) + "|" + (TipoAcrescimoDesconto == "D" ? "2" : "1");
  EnviaComando(cmd);
}

void TVozuECFSwedaSTX::CancelaItemVendido(int32_t NumItem) { EnviaComando("05|" + IntToStr(NumItem)); }

void TVozuECFSwedaSTX::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  if (DescontoAcrescimo < 0)
    EnviaComando("55|" + AjustaValor(std::fabs(DescontoAcrescimo), 2));
  else if (DescontoAcrescimo > 0)
    EnviaComando("54|" + AjustaValor(DescontoAcrescimo, 2));
  EnviaComando("64");
}

void TVozuECFSwedaSTX::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                       bool, int32_t) {
  EnviaComando("06|" + CodFormaPagto + "|" + AjustaValor(Valor, 2) + "|" + Esq(Observacao, 84));
}

void TVozuECFSwedaSTX::FechaCupom(const std::string& Observacao, int32_t) {
  TVozuECFConsumidor& c = Consumidor();
  if (!c.GetEnviado() && !Trim(c.Documento).empty()) {
    EnviaComando("12|" + Esq(c.Documento, 20) + "|" + Esq(c.Nome, 30) + "|" + Esq(c.Endereco, 79) + "|1");
    c.Enviado = true;
  }
  AguardaImpressao = true;
  EnviaComando("07|" + Esq(Observacao, 800));
}

void TVozuECFSwedaSTX::CancelaCupom(int32_t) {
  Ignora([&] { FechaRelatorio(); });
  const std::string l8 = RetornaInfoECF("L8");
  const int32_t pendentes = StrToIntDef(Trim(l8.size() >= 4 ? l8.substr(2, 2) : ""), 0);
  for (int32_t i = 0; i < pendentes; ++i) {
    Ignora([&] { FechaCupom("", 0); });
    EnviaComando("52", 30);
    FechaCupom("", 0);
  }
  EnviaComando("08");
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFSwedaSTX::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  EnviaComando("20");
}

void TVozuECFSwedaSTX::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  const std::string indice = DigitosFixos(StrToInt(Trim(CodCNF)), 2);
  TVozuECFComprovanteNaoFiscal* c = AchaCNFIndice(indice);
  if (!c) throw EVozuECFErro("Indice não encontrado!");
  EnviaComando("21|" + Trim(CodificarPaginaDeCodigoECF(c->Descricao)) + "|" + FormatFloatBr(Valor, "#0.00"));
}

void TVozuECFSwedaSTX::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) {
  SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}

void TVozuECFSwedaSTX::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                                const std::string& Observacao, bool ImprimeVinculado) {
  EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}

void TVozuECFSwedaSTX::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  FechaCupom(Observacao, IndiceBMP);
}

void TVozuECFSwedaSTX::CancelaNaoFiscal() { CancelaCupom(0); }

void TVozuECFSwedaSTX::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                         const std::string& Obs, int32_t IndiceBMP) {
  EcfOwner& dono = DonoObrigatorio();
  dono.AbreNaoFiscal("", "", "");
  try {
    dono.RegistraItemNaoFiscal(CodCNF, Valor, "");
    Ignora([&] { dono.SubtotalizaNaoFiscal(0, ""); });
    Ignora([&] { dono.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false); });
    dono.FechaNaoFiscal(Obs, IndiceBMP);
  } catch (...) {
    Ignora([&] { dono.CancelaNaoFiscal(); });
    throw;
  }
}

// ---------------------------------------------------------------- readings

std::string TVozuECFSwedaSTX::ExtraiRetornoLeituras(const std::string& Retorno) {
  std::string r;
  size_t i = 0;
  while ((i = Retorno.find(STX, i)) != std::string::npos) {
    const size_t etx = Retorno.find(ETX, i);
    if (etx == std::string::npos) break;
    if (etx > i + 5 && Retorno[i + 4] == '>') r += Retorno.substr(i + 6, etx - (i + 6));
    i = etx + 2;
  }
  std::replace(r.begin(), r.end(), static_cast<char>(0x97), '-');
  return r;
}

void TVozuECFSwedaSTX::LeituraX() {
  AguardaImpressao = true;
  EnviaComando("15");
}

void TVozuECFSwedaSTX::LeituraXSerial(TStringList& Linhas) {
  Linhas.SetText(ExtraiRetornoLeituras(EnviaComando("15|TXT|CPWIN")));
}

void TVozuECFSwedaSTX::ReducaoZ(TDateTime DataHora) {
  std::string cmd = "16";
  if (DataHora != 0) {
    const TDateTime relogio = GetDataHora();
    const TDateTime cinco = 5.0 / (24 * 60);
    DataHora = std::clamp(DataHora, relogio - cinco, relogio + cinco);
    cmd = "16|" + DataBarra(DataHora) + "|" + FormatDateTime("hh\":\"nn\":\"ss", DataHora);
  }
  try {
    AguardaImpressao = true;
    EnviaComando(cmd, 30);
  } catch (const std::exception& e) {
    if (std::string(e.what()).find("0058") == std::string::npos) throw;
    CancelaCupom(0);
    ReducaoZ(DataHora);
  }
}

void TVozuECFSwedaSTX::CorrigeEstadoErro(bool ReducaoZ) {
  try {
    TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
    if (GetEstado() == TVozuECFEstado::estDesconhecido) LeituraX();
  } catch (const std::exception& e) {
    if (std::string(e.what()).find("216") == std::string::npos) return;
    EnviaComando("23|" + FormatDateTime("dd/mm/yyyy\"|\"hh:nn:ss", Now()));
    TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
  }
}

void TVozuECFSwedaSTX::AbreRelatorioGerencial(int32_t Indice) {
  if (Indice <= 2) Indice = 2;
  TVozuECFRelatorioGerencial* rg = AchaRGIndice(DigitosFixos(Indice, 2));
  if (!rg) throw EVozuECFErro("Relatório Gerencial: " + IntToStr(Indice) + " não foi cadastrado.");
  const std::string descricao = Esq(CodificarPaginaDeCodigoECF(rg->Descricao), 15);
  AguardaImpressao = true;
  EnviaComando("43|" + descricao);
}

void TVozuECFSwedaSTX::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  std::string texto = vero::foundation::AjustaLinhas(Linha, Colunas);
  if (!Termica) {
    ImprimirLinhaALinha(texto, "25|");
    return;
  }
  while (!texto.empty()) {
    size_t p = 0;
    if (texto[0] == STX) {
      const size_t etx = texto.find(ETX);
      p = etx == std::string::npos ? 0 : etx + 1;
    }
    if (p == 0) {
      const size_t stx = texto.find(STX);
      p = stx == std::string::npos ? 0 : stx;  // the position of STX minus one, 1-based
    }
    if (p == 0) p = texto.size();
    if (p > 1190) {
      const size_t lf = texto.substr(0, 1190).rfind(LF);
      p = lf == std::string::npos ? static_cast<size_t>(Colunas) : lf + 1;
    }
    p = std::min(p, texto.size());
    const std::string bloco = texto.substr(0, p);
    const int32_t linhas = static_cast<int32_t>(std::count(bloco.begin(), bloco.end(), LF) * 0.25);
    AguardaImpressao = linhas > 3;
    if (bloco[0] == STX)
      EnviaComando(bloco.size() >= 2 ? bloco.substr(1, bloco.size() - 2) : "", linhas);
    else
      EnviaComando("25|" + bloco, linhas);
    if (p == static_cast<size_t>(Colunas) && bloco.back() != LF && p < texto.size() && texto[p] == LF) ++p;
    texto.erase(0, p);
  }
}

void TVozuECFSwedaSTX::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto, const std::string&,
                                          double Valor) {
  EnviaComando("50|" + CodFormaPagto + "|" + FormatFloatBr(Valor, "#0.00"));
}

void TVozuECFSwedaSTX::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFSwedaSTX::FechaRelatorio() {
  if (GetEstado() == TVozuECFEstado::estRelatorio) FechaCupom("", 0);
}

namespace {
std::string Tipo(bool ASimplificada) { return ASimplificada ? "S" : "C"; }
int32_t TempoLeitura(double AQuantos) { return static_cast<int32_t>(AQuantos * 0.5 + 30); }
}  // namespace

void TVozuECFSwedaSTX::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  EnviaComando("17|" + IntToStr(ReducaoInicial) + "|" + IntToStr(ReducaoFinal) + "|" + Tipo(Simplificada));
}

void TVozuECFSwedaSTX::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  AguardaImpressao = true;
  EnviaComando("18|" + DataBarra(DataInicial) + "|" + DataBarra(DataFinal) + "|" + Tipo(Simplificada));
}

void TVozuECFSwedaSTX::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                  bool Simplificada) {
  const int32_t t = TempoLeitura(ReducaoFinal - ReducaoInicial);
  Linhas.SetText(ExtraiRetornoLeituras(EnviaComando(
      "17|" + IntToStr(ReducaoInicial) + "|" + IntToStr(ReducaoFinal) + "|" + Tipo(Simplificada) + "|TXT|CPWIN", t)));
}

void TVozuECFSwedaSTX::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                  bool Simplificada) {
  const int32_t t = TempoLeitura(std::floor(DateOf(DataFinal) - DateOf(DataInicial)));
  Linhas.SetText(ExtraiRetornoLeituras(EnviaComando("18|" + DataBarra(DataInicial) + "|" + DataBarra(DataFinal) +
                                                        "|" + Tipo(Simplificada) + "|TXT||CPWIN",
                                                    t)));
}

void TVozuECFSwedaSTX::LeituraMFDSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                        TVozuECFTipoDocumentoSet) {
  const int32_t t = TempoLeitura(std::floor(DateOf(DataFinal) - DateOf(DataInicial)));
  Linhas.SetText(ExtraiRetornoLeituras(
      EnviaComando("45|" + DataBarra(DataInicial) + "|" + DataBarra(DataFinal) + "|TXT|CPWIN", t)));
}

void TVozuECFSwedaSTX::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, TStringList& Linhas,
                                        TVozuECFTipoDocumentoSet) {
  const int32_t t = TempoLeitura(COOFinal - COOInicial);
  Linhas.SetText(ExtraiRetornoLeituras(
      EnviaComando("44|" + IntToStr(COOInicial) + "|" + IntToStr(COOFinal) + "||TXT|CPWIN", t)));
}

// ---------------------------------------------------------------- device operations

void TVozuECFSwedaSTX::AbreGaveta() {
  EnviaComando("11");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void TVozuECFSwedaSTX::CortaPapel(bool CorteParcial) {
  std::string cmd = "62";
  if (Revisao > "D") cmd += CorteParcial ? "|1" : "|2";
  EnviaComando(cmd);
}

void TVozuECFSwedaSTX::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFSwedaSTX::MudaHorarioVerao(bool EHorarioVerao) { EnviaComando(EHorarioVerao ? "35|S" : "35|N"); }

void TVozuECFSwedaSTX::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                     const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  EnviaComando("14|" + DigitosFixos(StrToIntDef(Trim(Banco), 1), 3) + "|" + FormatFloatBr(Valor, "#0.00") + "|" +
               PadRight("Real", 20) + "|" + PadRight("Reais", 20) + "|" + PadRight(Favorecido, 80) + "|" +
               PadRight(Cidade, 30) + "|" + FormatDateTime("dd/mm/yyyy", Data) + "|N|N|" + Observacao);
}

void TVozuECFSwedaSTX::CancelaImpressaoCheque() { EnviaComando("47"); }

bool TVozuECFSwedaSTX::GetChequePronto() { return true; }

std::string TVozuECFSwedaSTX::LeituraCMC7() {
  std::string resultado;
  EnviaComando("24|1|0|1000");
  const int32_t anterior = TimeOut();
  struct Restaura {
    TVozuECFSwedaSTX& d;
    int32_t t;
    ~Restaura() { d.SetTimeOut(t); }
  } restaura{*this, anterior};
  if (anterior <= 10) SetTimeOut(10);
  GravaLog(std::string(9, ' ') + "Aguardando Resposta CMC7");
  LeResposta();
  RespostaComando = AjustaRetorno(RespostaAcumulada);
  const size_t p = RespostaComando.find("!0110");
  if (p != std::string::npos) {
    // 1-based: from p + 12 through e - 2, e the ETX after p + 12.
    const size_t ini = p + 12;
    const size_t etx = RespostaComando.find(ETX, ini);
    if (etx != std::string::npos && etx >= ini + 1) resultado = RespostaComando.substr(ini, etx - 1 - ini);
  }
  return resultado;
}

void TVozuECFSwedaSTX::IdentificaOperador(const std::string& Nome) { EnviaComando_ECF("56|" + Esq(Nome, 20)); }

void TVozuECFSwedaSTX::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  EnviaComando("39|D|" + PadRight(MD5, Colunas) + PadRight(NomeVersao, Colunas));
}

// ---------------------------------------------------------------- tags

std::string TVozuECFSwedaSTX::TraduzirTag(const std::string& ATag) {
  struct TTag {
    const char* Tag;
    uint8_t Byte;
  };
  constexpr TTag kTags[] = {{"<e>", 0xAB}, {"<n>", 0xA7}, {"<s>", 0xA3}, {"<c>", 0x41},
                            {"</e>", 0xAF}, {"</n>", 0xAF}, {"</s>", 0xAF}, {"</c>", 0xAF}};
  for (const auto& t : kTags)
    if (ATag == t.Tag) return std::string(1, SYN) + static_cast<char>(t.Byte);
  return "";
}

std::string TVozuECFSwedaSTX::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  auto MontaCodBarras = [&](const std::string& ATipo, const std::string& ACodigo, int32_t TamFixo) {
    const TVozuECFConfigBarras& cfg = GetConfigBarras();
    const int32_t largura = cfg.LarguraLinha == 0 ? 2 : std::clamp<int32_t>(cfg.LarguraLinha, 1, 5);
    const int32_t altura = cfg.Altura == 0 ? 16 : std::clamp<int32_t>(cfg.Altura, 3, 32);
    std::string codigo = Trim(ACodigo);
    if (TamFixo > 0) codigo = vero::foundation::PadLeft(codigo, TamFixo, '0');
    return std::string(1, STX) + "10|" + ATipo + "|" + codigo + "|1|" + IntToStr(altura) + "|" + IntToStr(largura) +
           "|" + (cfg.MostrarCodigo ? "2" : "0") + "|A|0" + ETX;
  };
  if (ATag == "<ean8>") return MontaCodBarras("D", Conteudo, 7);
  if (ATag == "<ean13>") return MontaCodBarras("C", Conteudo, 12);
  if (ATag == "<inter>") return MontaCodBarras("F", Conteudo, 0);
  if (ATag == "<code39>") return MontaCodBarras("E", Conteudo, 0);
  if (ATag == "<code93>") return Revisao > "E" ? MontaCodBarras("I", Conteudo, 0) : "";
  if (ATag == "<code128>") return Revisao > "E" ? MontaCodBarras("J", Conteudo, 0) : "";
  if (ATag == "<upca>") return MontaCodBarras("A", Conteudo, 11);
  if (ATag == "<codabar>") return MontaCodBarras("G", Conteudo, 0);
  return Conteudo;
}

}  // namespace vero::fiscal_printer
