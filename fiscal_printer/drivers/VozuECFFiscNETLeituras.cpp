// The FiscNET device operations (drawer, paper, summer time, recovery,
// cheque, CMC-7), the application identification, the text and barcode
// tags, and the X and Z readings with the fiscal-memory and strip-journal
// readings printed or collected from the serial line.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

void Pausa(int AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }

constexpr const char* kModelosNovos = "3202DT|X5|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER";

int32_t Dias(TDateTime A, TDateTime B) {
  return static_cast<int32_t>(std::fabs(std::floor(A) - std::floor(B)));
}

}  // namespace

// ---------------------------------------------------------------- device

void TVozuECFFiscNET::AbreGaveta() {
  FiscNETComando.SetNomeComando("AbreGaveta");
  EnviaComando("");
}

void TVozuECFFiscNET::PulaLinhas(int32_t NumLinhas) {
  if (NumLinhas == 0) NumLinhas = LinhasEntreCupons;
  FiscNETComando.SetNomeComando("AvancaPapel");
  FiscNETComando.AddParamInteger("Avanco", static_cast<int64_t>(NumLinhas) * 30);
  EnviaComando("");
}

void TVozuECFFiscNET::CortaPapel(bool CorteParcial) {
  FiscNETComando.SetNomeComando("CortaPapel");
  FiscNETComando.AddParamInteger("TipoCorte", CorteParcial ? 1 : 0);
  EnviaComando("");
  Pausa(100);
}

void TVozuECFFiscNET::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFFiscNET::MudaHorarioVerao(bool EHorarioVerao) {
  FiscNETComando.SetNomeComando("AcertaHorarioVerao");
  FiscNETComando.AddParamInteger("EntradaHV", EHorarioVerao ? 1 : 0);
  EnviaComando("");
}

void TVozuECFFiscNET::CorrigeEstadoErro(bool ReducaoZ) {
  TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
  if (GetEstado() != TVozuECFEstado::estLivre) {
    FiscNETComando.SetNomeComando("ReinicializaEquipamento");
    EnviaComando("");
    Pausa(200);
  }
}

void TVozuECFFiscNET::ImprimeCheque(const std::string&, double, const std::string&, const std::string&, TDateTime,
                                    const std::string&) {
  // These printers take no cheque layout: accepted and left alone.
}

void TVozuECFFiscNET::CancelaImpressaoCheque() {
  FiscNETComando.SetNomeComando("ChancelaCheque");
  EnviaComando("");
}

std::string TVozuECFFiscNET::LeituraCMC7() {
  FiscNETComando.SetNomeComando("LeTexto");
  FiscNETComando.AddParamString("NomeTexto", "CMC7Documento");
  AguardaImpressao = true;
  EnviaComando("");
  Pausa(500);
  return FiscNETResposta.Valor("ValorTexto");
}

void TVozuECFFiscNET::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  IdentificacaoPAF = Trim(MD5 + "\n" + NomeVersao);
  FiscNETComando.SetNomeComando("EscreveTexto");
  FiscNETComando.AddParamString("NomeTexto", "TextoLivre");
  FiscNETComando.AddParamString("ValorTexto", IdentificacaoPAF);
  EnviaComando("");
}

std::string TVozuECFFiscNET::TraduzirTag(const std::string& ATag) {
  const bool novo = !Modelo.empty() && std::string(kModelosNovos).find(Modelo) != std::string::npos;
  const std::string e = "\x1B!";
  if (ATag == "<e>") return novo ? e + std::string(1, '\x20') : std::string("\x0E");
  if (ATag == "</e>") return novo ? e + std::string(1, '\0') : std::string();
  if (ATag == "<n>") return novo ? e + std::string(1, '\x08') : std::string("\x1B" "E");
  if (ATag == "</n>") return novo ? e + std::string(1, '\0') : std::string("\x1B" "F");
  return "";
}

std::string TVozuECFFiscNET::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  static const std::pair<const char*, int> kBarras[] = {{"<ean8>", 3},   {"<ean13>", 2}, {"<inter>", 5},
                                                        {"<code39>", 4}, {"<upca>", 0},  {"<codabar>", 6}};
  for (const auto& [tag, tipo] : kBarras) {
    if (ATag != tag) continue;
    const TVozuECFConfigBarras& cfg = GetConfigBarras();
    const char GS = 0x1D;
    std::string r;
    if (cfg.MostrarCodigo)
      r += std::string{GS, 'H', '\x02'} + std::string{GS, 'f', '\0'};
    else
      r += std::string{GS, 'H', '\0'};
    if (cfg.Altura > 0) r += std::string{GS, 'h', static_cast<char>(std::clamp(cfg.Altura, 1, 255))};
    if (cfg.LarguraLinha > 0) r += std::string{GS, 'w', static_cast<char>(std::clamp(cfg.LarguraLinha, 2, 6))};
    return r + std::string{GS, 'k', static_cast<char>(tipo)} + Conteudo + std::string(1, '\0');
  }
  return Conteudo;
}

// ---------------------------------------------------------------- readings

void TVozuECFFiscNET::LeituraX() {
  FiscNETComando.SetNomeComando("EmiteLeituraX");
  FiscNETComando.AddParamString("Destino", "I");
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = 30;
  EnviaComando("");
}

void TVozuECFFiscNET::LeituraXSerial(TStringList& Linhas) {
  FiscNETComando.SetNomeComando("EmiteLeituraX");
  FiscNETComando.AddParamString("Destino", "S");
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = 10;
  EnviaComando("");
  Linhas.Clear();
  CapturaLeitura(Linhas, 500);
}

void TVozuECFFiscNET::ReducaoZ(TDateTime DataHora) {
  FiscNETComando.SetNomeComando("EmiteReducaoZ");
  if (DataHora != 0) FiscNETComando.AddParamDateTime("Hora", DataHora, 'T');
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = 900;
  try {
    EnviaComando("");
  } catch (const EVozuECFErro& e) {
    // Printers that keep their own clock refuse the time.
    if (std::string(e.what()).find("8092") == std::string::npos) throw;
    ReducaoZ(0);
  }
}

void TVozuECFFiscNET::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  FiscNETComando.SetNomeComando("EmiteLeituraMF");
  FiscNETComando.AddParamString("Destino", "I");
  FiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.AddParamInteger("ReducaoFinal", ReducaoFinal);
  FiscNETComando.AddParamInteger("ReducaoInicial", ReducaoInicial);
  FiscNETComando.TimeOut = ReducaoFinal - ReducaoInicial + 30;
  EnviaComando("");
}

void TVozuECFFiscNET::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  FiscNETComando.SetNomeComando("EmiteLeituraMF");
  FiscNETComando.AddParamDateTime("DataFinal", DataFinal, 'D');
  FiscNETComando.AddParamDateTime("DataInicial", DataInicial, 'D');
  FiscNETComando.AddParamString("Destino", "I");
  FiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = Dias(DataInicial, DataFinal) + 30;
  EnviaComando("");
}

void TVozuECFFiscNET::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                 bool Simplificada) {
  FiscNETComando.SetNomeComando("EmiteLeituraMF");
  FiscNETComando.AddParamString("Destino", "S");
  FiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.AddParamInteger("ReducaoFinal", ReducaoFinal);
  FiscNETComando.AddParamInteger("ReducaoInicial", ReducaoInicial);
  FiscNETComando.TimeOut = ReducaoFinal - ReducaoInicial + 30;
  EnviaComando("");
  Linhas.Clear();
  CapturaLeitura(Linhas, 500);
}

void TVozuECFFiscNET::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                 bool Simplificada) {
  FiscNETComando.SetNomeComando("EmiteLeituraMF");
  FiscNETComando.AddParamDateTime("DataFinal", DataFinal, 'D');
  FiscNETComando.AddParamDateTime("DataInicial", DataInicial, 'D');
  FiscNETComando.AddParamString("Destino", "S");
  FiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = Dias(DataInicial, DataFinal) + 30;
  EnviaComando("");
  Linhas.Clear();
  CapturaLeitura(Linhas, 500);
}

void TVozuECFFiscNET::LeituraMFDSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                       TVozuECFTipoDocumentoSet Documentos) {
  FiscNETComando.SetNomeComando("EmiteLeituraFitaDetalhe");
  FiscNETComando.AddParamDateTime("DataFinal", DataFinal, 'D');
  FiscNETComando.AddParamDateTime("DataInicial", DataInicial, 'D');
  FiscNETComando.AddParamString("Destino", "S");
  FiscNETComando.AddParamString("TipoDocumento", DocumentosToStr(Documentos));
  FiscNETComando.TimeOut = Dias(DataInicial, DataFinal) + 5;
  EnviaComando("");
  // This form replaces the list only once the whole reading has come.
  TStringList lidas;
  CapturaLeitura(lidas, 500);
  Linhas.Assign(lidas);
}

void TVozuECFFiscNET::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, TStringList& Linhas,
                                       TVozuECFTipoDocumentoSet Documentos) {
  FiscNETComando.SetNomeComando("EmiteLeituraFitaDetalhe");
  FiscNETComando.AddParamInteger("COOFinal", COOFinal);
  FiscNETComando.AddParamInteger("COOInicial", COOInicial);
  FiscNETComando.AddParamString("Destino", "S");
  FiscNETComando.AddParamString("TipoDocumento", DocumentosToStr(Documentos));
  FiscNETComando.TimeOut = COOFinal - COOInicial + 5;
  EnviaComando("");
  Linhas.Clear();
  CapturaLeitura(Linhas, 400);
}

void TVozuECFFiscNET::CapturaLeitura(TStringList& Linhas, int APausaMs) {
  Pausa(APausaMs);
  std::string texto;
  for (;;) {
    FiscNETComando.SetNomeComando("LeImpressao");
    EnviaComando("");
    const std::string parte = FiscNETResposta.Valor("TextoImpressao");
    if (parte.empty()) break;
    texto += parte;
    Pausa(100);
  }
  Linhas.SetText(AjustaLeitura(texto));
}

std::string TVozuECFFiscNET::AjustaLeitura(const std::string& AString) const {
  // The reading's own width: its first rule of dashes, else the columns.
  int largura = Colunas;
  const size_t p = AString.find(std::string(40, '-'));
  if (p != std::string::npos) {
    size_t f = p;
    while (f < AString.size() && AString[f] == '-') ++f;
    largura = static_cast<int>(f - p);
  }
  std::string t = AString;
  for (const auto& c : CodigosFormatacao) t = vero::foundation::RemoveString(c, t);
  return vero::foundation::AjustaLinhas(t, largura);
}

std::string TVozuECFFiscNET::DocumentosToStr(TVozuECFTipoDocumentoSet Documentos) {
  using D = TVozuECFTipoDocumento;
  const auto tem = [&](D d) { return (Documentos & DocSet(d)) != 0; };
  if (tem(D::docTodos)) return "";
  std::string r;
  const auto add = [&](const char* n) { r += (r.empty() ? "" : ",") + std::string(n); };
  if (tem(D::docLX)) add("1");
  if (tem(D::docRZ)) add("2");
  if (tem(D::docCF)) add("3");
  if (tem(D::docCNF)) {
    add("4,5,6");
  } else {
    if (tem(D::docSuprimento)) add("5");
    if (tem(D::docSangria)) add("6");
  }
  if (tem(D::docCFCancelamento)) add("7,8");
  if (tem(D::docCNFCancelamento)) add("9");
  if (tem(D::docCupomAdicional)) add("10");
  if (tem(D::docLMF)) add("11");
  if (tem(D::docCCD)) add("12,13,14");
  if (tem(D::docRG)) add("15");
  if (tem(D::docEstornoPagto)) add("16");
  if (tem(D::docEstornoCCD)) add("17");
  return r;
}

}  // namespace vero::fiscal_printer
