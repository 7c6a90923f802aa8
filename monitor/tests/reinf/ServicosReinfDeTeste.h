/*
 * Replaces the service holder in command tests, so commands run to their end without contacting a
 * service. Enviar, Consultar and ConsultaReciboEvento note themselves in Chamadas, then throw the
 * text in Falha if there is one and otherwise report success. The reply is then built from public
 * models handed out by reference, which a test fills beforehand, directly or through the Ler
 * helpers that parse saved answers.
 */
#pragma once
// A holder of the EFD-Reinf calls for the tests: each call is counted and
// leaves the answer models as the test filled them; the R-9015 accessor
// refuses the layouts before 2.01.01 as the real holder does.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfServicos.h"
#include "documents/reinf/vknReinfRetConsulta.h"
#include "documents/reinf/vknReinfRetConsulta_R9011.h"
#include "documents/reinf/vknReinfRetConsulta_R9015.h"
#include "documents/reinf/vknReinfRetEventos.h"

namespace vero::monitor::reinf::teste {

namespace dr = vero::documents::reinf;

// A file that cannot be opened reads as empty, so one test covers both cases and a wrong name
// fails here instead of giving an empty model.
inline std::string Retorno(const std::string& nome) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/retornos/" + nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  if (s.str().empty()) throw std::runtime_error("missing test answer " + nome);
  return s.str();
}

inline void Ler(dr::retEventos::TRetEnvioLote& lote, const std::string& nome) {
  lote.Leitor.SetArquivo(Retorno(nome));
  lote.LerXml();
}

inline void Ler(dr::r9015::TRetConsulta_R9015& r, const std::string& nome) {
  r.Leitor.SetArquivo(Retorno(nome));
  r.LerXml();
}

// Unlike the other two, this model has no reader of its own here, so a local one is used; the XML
// text handed back is dropped.
inline void Ler(dr::r9011::TEvtTotalContrib& evt, const std::string& nome, const dr::r9011::TLeituraTotalContrib& l) {
  vero::documents::TLeitor leitor;
  leitor.SetArquivo(Retorno(nome));
  std::string xml;
  dr::r9011::LerTotalContrib(leitor, xml, evt, l);
}

inline constexpr const char* cRecusa9015 = "Consulta R-9015 só a partir da versão 2_01_01";

class TServicosDeTeste : public dr::IReinfServicos {
 public:
  explicit TServicosDeTeste(dr::TVozuReinf& reinf) : fReinf(reinf) {}

  // Counted apart from Chamadas, so tests comparing the exact list of calls are not disturbed by
  // the clearing.
  void LimparEnvioLote() override { ++Limpezas; }
  bool Enviar() override {
    Chamadas.push_back("Enviar");
    if (!Falha.empty()) throw std::runtime_error(Falha);
    return true;
  }
  bool Consultar(const std::string& protocolo) override {
    Chamadas.push_back("Consultar(" + protocolo + ")");
    if (!Falha.empty()) throw std::runtime_error(Falha);
    return true;
  }
  bool ConsultaReciboEvento(const dr::TConsultaReciboReinf& p) override {
    // Copied before the failure check, so the parameters can be inspected even when the call
    // throws.
    Recibo = p;
    Chamadas.push_back("ConsultaReciboEvento");
    if (!Falha.empty()) throw std::runtime_error(Falha);
    return true;
  }
  dr::retEventos::TRetEnvioLote& RetEnvioLote() override { return Envio; }
  dr::retEventos::TRetEnvioLote& RetConsultaLote() override { return ConsultaLote; }
  dr::r9011::TEvtTotalContrib& EvtTotalContribConsulta() override { return TotalContrib; }
  dr::r9015::TRetConsulta_R9015& RetConsulta_R9015() override {
    // The version is read at each access, so a test may change the layout after the holder was
    // installed.
    if (fReinf.Configuracoes().Geral().VersaoDF() < dr::TVersaoReinf::v2_01_01) throw std::runtime_error(cRecusa9015);
    return R9015;
  }
  dr::r9011::TEvtTotalContrib& EvtTotalContribRecibo() override { return TotalContribRecibo; }

  dr::retEventos::TRetEnvioLote Envio;
  dr::retEventos::TRetEnvioLote ConsultaLote;
  dr::r9011::TEvtTotalContrib TotalContrib;
  dr::r9015::TRetConsulta_R9015 R9015;
  dr::r9011::TEvtTotalContrib TotalContribRecibo;
  dr::TConsultaReciboReinf Recibo;
  std::vector<std::string> Chamadas;
  std::string Falha;
  int Limpezas = 0;

 private:
  // Not owned: the component must outlive this holder.
  dr::TVozuReinf& fReinf;
};

}  // namespace vero::monitor::reinf::teste
