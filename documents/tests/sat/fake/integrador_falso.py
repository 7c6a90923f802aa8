# A stand-in for the state's Integrador: takes every request file that
# appears in the input folder, keeps a copy and its fields for the test, and
# writes the answer file of the same session into the output folder, the way
# the real one answers an MF-e.
import base64, os, sys, time
import xml.etree.ElementTree as ET

entrada, saida, registro = sys.argv[1:4]

STATUS = ('|10000|Resposta com sucesso|||900004019|IPFIX|010.000.000.108|30:40:03:19:19:40|255.255.255.000|'
          '010.000.000.001|010.000.000.002|010.000.000.003|CONECTADO|ALTO|4 GB|260 MB|20150912113321|01.00.00|00.08|'
          '35150908723218000186599000040190000723645630|00000000000000000000000000000000000000000000|'
          '00000000000000000000000000000000000000000001|20150912104828|20150912113039|20150708|20200708|0')[1:]

def b64(texto):
    return base64.b64encode(texto.encode('utf-8')).decode('ascii')

def corpo(metodo, p):
    return {
        'AtivarMFe': '04000|Ativado corretamente|||' + b64('CSR'),
        'AssociarAssinatura': '13000|Assinatura do AC Registrada||',
        'AtualizarSoftwareMFe': '14000|Software Atualizado com Sucesso||',
        'BloquearMFe': '16000|Equipamento MF-e será bloqueado||',
        'DesbloquearMFe': '17000|Equipamento MF-e será desbloqueado||',
        'ComunicarCertificadoICPBRASIL': '05000|Certificado transmitido com sucesso||',
        'ConfigurarInterfaceDeRedeMFE': '12000|Rede Configurada com Sucesso||',
        'ConsultarNumeroSessao': '11003|Sessão não existe||',
        'ConsultarMFe': '08000|MF-e em operação||',
        'ConsultarStatusOperacionalMFE': STATUS,
        'EnviarDadosVenda': '06000|0000|Emitido com sucesso|||' + b64(p.get('dadosVenda', '')) + '|',
        'CancelarUltimaVenda': '07000|0000|Cupom cancelado com sucesso|||' + b64(p.get('dadosCancelamento', '')) + '|',
        'ExtrairLogs': '15000|Transferência completa|||' + b64('linha 1\r\nlinha 2\r\n'),
        'TesteFimAFim': '09000|Emitido com sucesso|||' + b64(p.get('dadosVenda', '')) + '|',
        'TrocarCodigoDeAtivacao': '18000|Código de ativação alterado com sucesso||',
    }.get(metodo, '99999|Método desconhecido||')

def escapar(t):
    return t.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')

def gravar(caminho, texto):
    with open(caminho + '.tmp', 'w', encoding='utf-8') as f:
        f.write(texto)
    os.replace(caminho + '.tmp', caminho)

n = 0
open(os.path.join(registro, 'pronto'), 'w').close()
while True:
    for nome in sorted(os.listdir(entrada)):
        if not nome.endswith('.xml'):
            continue
        arquivo = os.path.join(entrada, nome)
        try:
            with open(arquivo, encoding='utf-8') as f:
                bruto = f.read()
            raiz = ET.fromstring(bruto)
        except (OSError, ET.ParseError):
            continue
        os.remove(arquivo)
        n += 1
        sessao = raiz.findtext('Identificador/Valor')
        componente = raiz.find('Componente').get('Nome')
        metodo = raiz.find('Componente/Metodo').get('Nome')
        params = [(q.findtext('Nome'), q.findtext('Valor') or '') for q in raiz.iter('Parametro')]
        p = dict(params)
        gravar(os.path.join(registro, 'pedido-%d.xml' % n), bruto)
        linhas = ['componente=' + componente, 'metodo=' + metodo] + [k + '=' + v for k, v in params]
        gravar(os.path.join(registro, 'pedido-%d.txt' % n), '\n'.join(linhas) + '\n')
        resposta = ('<?xml version="1.0" encoding="UTF-8"?><Integrador><Identificador><Valor>' + sessao +
                    '</Valor></Identificador><IntegradorResposta><Codigo>AP</Codigo><Valor>Arquivo processado'
                    '</Valor></IntegradorResposta><Resposta><retorno>' + escapar(sessao + '|' + corpo(metodo, p)) +
                    '</retorno></Resposta></Integrador>')
        gravar(os.path.join(saida, 'resposta-%s.xml' % sessao), resposta)
    time.sleep(0.02)
