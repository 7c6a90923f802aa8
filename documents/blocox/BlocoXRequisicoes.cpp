#include "documents/blocox/BlocoXRequisicoes.h"

#include "documents/core/xml/DescricaoCampoTexto.h"

namespace vero::documents::blocox {

namespace {

template <typename G>
constexpr TDescricaoCampo<G> Elemento(std::string_view tag, int16_t max, TVariant (*valor)(const G&)) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Min = 1;
  c.Max = max;
  c.Ocorrencias = 1;
  c.Membro.Valor = valor;
  return c;
}

using Processamento = TRivaVivudE_ConsultarProcessamentoArquivo;
using Historico = TRivaVivudE_ConsultarHistoricoArquivo;
using Listar = TRivaVivudE_ListarArquivos;
using Download = TRivaVivudE_DownloadArquivo;
using Cancelar = TRivaVivudE_CancelarArquivo;
using Reprocessar = TRivaVivudE_ReprocessarArquivo;
using Contribuinte = TRivaVivudE_ConsultarPendenciasContribuinte;
using Desenvolvedor = TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf;

constexpr TDescricaoCampo<Processamento> kProcessamento[] = {
    Elemento<Processamento>("Recibo", 36, [](const Processamento& r) { return TVariant(r.Recibo); }),
};
constexpr TDescricaoCampo<Historico> kHistorico[] = {
    Elemento<Historico>("Recibo", 36, [](const Historico& r) { return TVariant(r.Recibo); }),
};
constexpr TDescricaoCampo<Listar> kListar[] = {
    Elemento<Listar>("IE", 9, [](const Listar& r) { return TVariant(r.IE); }),
};
constexpr TDescricaoCampo<Download> kDownload[] = {
    Elemento<Download>("Recibo", 36, [](const Download& r) { return TVariant(r.Recibo); }),
};
constexpr TDescricaoCampo<Cancelar> kCancelar[] = {
    Elemento<Cancelar>("Recibo", 36, [](const Cancelar& r) { return TVariant(r.Recibo); }),
    Elemento<Cancelar>("Motivo", 1000, [](const Cancelar& r) { return TVariant(r.Motivo); }),
};
constexpr TDescricaoCampo<Reprocessar> kReprocessar[] = {
    Elemento<Reprocessar>("Recibo", 36, [](const Reprocessar& r) { return TVariant(r.Recibo); }),
    Elemento<Reprocessar>("Motivo", 1000, [](const Reprocessar& r) { return TVariant(r.Motivo); }),
};
constexpr TDescricaoCampo<Contribuinte> kContribuinte[] = {
    Elemento<Contribuinte>("IE", 9, [](const Contribuinte& r) { return TVariant(r.IE); }),
};
constexpr TDescricaoCampo<Desenvolvedor> kDesenvolvedor[] = {
    Elemento<Desenvolvedor>("CNPJ", 14, [](const Desenvolvedor& r) { return TVariant(r.CNPJ); }),
};

}  // namespace

TRivaVivudE_Requisicao::TRivaVivudE_Requisicao(TRivaVivudE& AOwner) : TRivaVivudE_BaseFile(AOwner) {
  SetRemoverDeclaracao(true);
}

void TRivaVivudE_Requisicao::GerarXML(bool Assinar) {
  IniciarGeracao();
  const std::string raiz = Raiz();
  AbrirArquivo(raiz);
  GerarCampos();
  FecharArquivo(raiz);
  ConcluirGeracao(raiz, Assinar);
}

void TRivaVivudE_Requisicao::SaveToFileName(const std::string& NomeArquivo, bool Assinar) {
  GerarXML(Assinar);
  GravarArquivo(NomeArquivo);
}

void TRivaVivudE_ConsultarProcessamentoArquivo::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kProcessamento);
}
void TRivaVivudE_ConsultarHistoricoArquivo::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kHistorico);
}
void TRivaVivudE_ListarArquivos::GerarCampos() { vero::documents::GerarCampos(Gerador(), *this, kListar); }
void TRivaVivudE_DownloadArquivo::GerarCampos() { vero::documents::GerarCampos(Gerador(), *this, kDownload); }
void TRivaVivudE_CancelarArquivo::GerarCampos() { vero::documents::GerarCampos(Gerador(), *this, kCancelar); }
void TRivaVivudE_ReprocessarArquivo::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kReprocessar);
}
void TRivaVivudE_ConsultarPendenciasContribuinte::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kContribuinte);
}
void TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf::GerarCampos() {
  vero::documents::GerarCampos(Gerador(), *this, kDesenvolvedor);
}

}  // namespace vero::documents::blocox
