# fish completion for zarnel-dic: its commands, each command's options, and word lists and puzzle
# files where they go.
set -l commands convert lookup list info check puzzle generate
complete -c zarnel-dic -f
complete -c zarnel-dic -s h -l help -d 'Show the help, or a command\'s, and exit'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -s V -l version \
    -d 'Show the version and exit'

complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a convert \
    -d 'Convert a word list into the other form'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a lookup \
    -d 'Whether words are in a word list'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a list \
    -d 'The words of a range of letters and lengths'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a info \
    -d 'What a word list holds'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a check \
    -d 'Every line of an encoded word list'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a puzzle \
    -d 'The solutions of the printed puzzle or a puzzle file'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a generate \
    -d 'A new puzzle file'

# Word lists and puzzle files are files; the words that lookup takes after its list are not.
complete -c zarnel-dic -n "__fish_seen_subcommand_from convert list info check puzzle generate" -F
complete -c zarnel-dic -n "__fish_seen_subcommand_from lookup; and test (count (commandline -opc)) -le 2" -F

complete -c zarnel-dic -n "__fish_seen_subcommand_from convert" -s f -l force \
    -d 'Answer yes to "Overwrite OUT?"'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l first -x -d 'The first letter'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l last -x -d 'The last letter'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l min -x -d 'The shortest length'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l max -x -d 'The longest length'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l common -r \
    -d 'The common words of the solutions'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l seed -x -d 'The puzzle of seed N'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l date -x \
    -d 'The puzzle of a date, YYYY-MM-DD'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l level -x \
    -a 'easy medium hard' -d 'How hard the puzzle is'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -s o -l output -r \
    -d 'Write the puzzle file to FILE'
